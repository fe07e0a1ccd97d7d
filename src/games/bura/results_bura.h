// Bura's results, of a round and of the game: every seat's penalty points, who won and who is out.
#pragma once

#include <string_view>

#include "tables/drossiks/results_drx.h"

namespace qd::bura {

// What the two overlays have in common: all but the winner's marks and the buttons.
class Standings : public ResultsOverlay {
 protected:
  Standings(const Toolkit& toolkit, std::string_view title);

 private:
  void addPenalties(const Row& row);
  void addPenaltyLink();
};

class RoundResults : public Standings {
 public:
  explicit RoundResults(const Toolkit& toolkit);
};

class Results : public Standings {
 public:
  explicit Results(const Toolkit& toolkit);
};

}  // namespace qd::bura
