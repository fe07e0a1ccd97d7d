// The list in the table's top right corner: every seat's tricks and points in this round.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "ui/toolkit.h"

namespace qd::bura {

class ScoreList : public Group {
 public:
  explicit ScoreList(const Toolkit& toolkit);

  void addRow(std::string name, bool isOut);
  void setName(std::size_t seat, std::string name);

  // Counts a trick that is worth so many points.
  void addBribe(std::size_t seat, int points);
  // In seat order.
  std::vector<int> points() const;

 private:
  struct Row {
    std::string name;  // as it was given
    Text* shownName;
    Text* score;
    int bribes = 0;
    int points = 0;
  };

  // The names share one size, and their letters stay a blank clear of the scores.
  void fitAllNames();

  Toolkit toolkit_;
  double scoreX_;  // from the names' left edge
  double scoreRoom_;
  double spareOnTheLeft_;  // between the list and the top plate
  std::vector<Row> rows_;
};

}  // namespace qd::bura
