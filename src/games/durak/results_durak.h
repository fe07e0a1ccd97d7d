// Durak's results: who won, and who was left the Durak.
#pragma once

#include "tables/drossiks/results_drx.h"

namespace qd::durak {

class Results : public ResultsOverlay {
 public:
  explicit Results(const Toolkit& toolkit);

 private:
  void addOutcome(const Row& row);
};

}  // namespace qd::durak
