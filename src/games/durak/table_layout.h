// Where the groups of a bout lie, each card a little askew, as if thrown there.
#pragma once

#include <array>
#include <cstddef>
#include <limits>

#include "core/global.h"
#include "games/durak/rules.h"

namespace qd::durak {

// Of the cards on the table.
inline constexpr PerLayout<double> kTableScale{.pad = 1, .phone = 0.8};

struct TablePlace {
  Point position;
  double rotation = 0;
};

// How the two cards of a group lie.
struct Skew {
  double attackRotation;
  double beaterRotation;
  double attackDrop;
  double beaterDrop;
};

class TableLayout {
 public:
  // Draws the skews for a new bout.
  void randomize(Random& random);

  // Raises a group that would reach below this line, with cards of this size as they lie.
  void keepAbove(double line, Size card) {
    line_ = line;
    card_ = card;
  }

  // The places depend on how many groups there are.
  TablePlace placeOf(const Global& global, std::size_t group, std::size_t groupCount, bool isBeater) const;

 private:
  // How far below its place the lower of the group's two cards reaches.
  double reachBelow(const Skew& skew) const;

  std::array<Skew, kMaxGroups> skews_{};
  double line_ = std::numeric_limits<double>::infinity();
  Size card_;
};

}  // namespace qd::durak
