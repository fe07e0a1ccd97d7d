// Where the groups of a bout lie, each card a little askew, as if thrown there.
#pragma once

#include <array>
#include <cstddef>

#include "core/global.h"
#include "games/durak/rules.h"

namespace qd::durak {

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

  // The places depend on how many groups there are.
  TablePlace placeOf(const Global& global, std::size_t group, std::size_t groupCount, bool isBeater) const;

 private:
  std::array<Skew, kMaxGroups> skews_{};
};

}  // namespace qd::durak
