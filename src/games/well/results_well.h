// Well's results: the winner and the prize.
#pragma once

#include "tables/drossiks/results_drx.h"

namespace qd::well {

class Results : public ResultsOverlay {
 public:
  explicit Results(const Toolkit& toolkit);

 private:
  void markWinner(const Row& row);
};

}  // namespace qd::well
