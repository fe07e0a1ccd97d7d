// The results of Nine: who broke the bank and what the others paid in penalties, or else that the user cheated.
#pragma once

#include "tables/drossiks/results_drx.h"

namespace qd::nine {

class Results : public ResultsOverlay {
 public:
  explicit Results(const Toolkit& toolkit);

 private:
  void addOutcome(const Row& row);
};

}  // namespace qd::nine
