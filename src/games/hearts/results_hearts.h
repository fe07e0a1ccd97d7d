// The results of Hearts: after each round, and after the round that ends the game.
#pragma once

#include "tables/drossiks/results_drx.h"

namespace qd::hearts {

// What both show: every seat's points, who has drawn, and the footnote.
class ScoreSheet : public ResultsOverlay {
 protected:
  ScoreSheet(const Toolkit& toolkit, std::string_view title, PerLayout<> rowStep);

  // The icon stands before the label if the seat has shot the moon, as one that shoots the sun does too.
  void addWinnerMark(const Row& row, std::string_view label, std::string_view icon);
};

class RoundResults : public ScoreSheet {
 public:
  explicit RoundResults(const Toolkit& toolkit);
};

class Results : public ScoreSheet {
 public:
  explicit Results(const Toolkit& toolkit);
};

}  // namespace qd::hearts
