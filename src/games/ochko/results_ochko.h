// Ochko's results: each seat's points and its tally of won games.
#pragma once

#include "tables/drossiks/results_drx.h"

namespace qd::ochko {

class Results : public ResultsOverlay {
 public:
  explicit Results(const Toolkit& toolkit);

 private:
  void addPoints(const Row& row);
  void addOutcome(const Row& row);
  double fromBadge(double badgeWidths) const;
};

}  // namespace qd::ochko
