/*
 * Gives each group of a bout a fixed spot, picked by how many groups lie there, and tilts its two
 * cards by a skew drawn beforehand. randomize fills the skews, and placeOf adds them to the spots.
 * The line and card size from keepAbove only limit how low a group may lie.
 */
#include "games/durak/table_layout.h"

#include <algorithm>
#include <vector>

namespace qd::durak {
namespace {

constexpr std::size_t kUpperRow = 3;

// In fractions of the screen; one line for each number of groups.
constexpr std::array<std::array<Point, kMaxGroups>, kMaxGroups> kPlaces{{
    {{{0.5, 0.5}}},
    {{{0.6, 0.5}, {0.4, 0.5}}},
    {{{0.7, 0.45}, {0.3, 0.45}, {0.5, 0.55}}},
    {{{0.7, 0.32}, {0.3, 0.33}, {0.5, 0.33}, {0.5, 0.6}}},
    {{{0.7, 0.32}, {0.3, 0.33}, {0.5, 0.33}, {0.6, 0.6}, {0.4, 0.6}}},
    {{{0.7, 0.32}, {0.3, 0.33}, {0.5, 0.33}, {0.7, 0.6}, {0.3, 0.6}, {0.5, 0.6}}},
}};

}  // namespace

void TableLayout::randomize(Random& random) {
  // Five skews for the three upper groups and six for the three lower ones. Each draw removes its
  // skew, so no two groups of a row lie alike and neither pool runs out.
  std::vector<Skew> upper{{-5, 5, 12, 0}, {-10, 10, 12, 0}, {-10, 10, 0, 12}, {-5, 5, 0, 12}, {-5, -3, 0, 12}};
  std::vector<Skew> lower{{3, 5, 0, 0}, {-5, 5, 5, 0}, {-10, 10, 5, 0}, {-10, 10, 0, 5}, {-5, 5, 0, 5}, {-5, -3, 0, 0}};
  for (std::size_t group = 0; group < kMaxGroups; ++group) {
    std::vector<Skew>& unused = group < kUpperRow ? upper : lower;
    const auto drawn = unused.begin() + static_cast<std::ptrdiff_t>(random.index(unused.size()));
    skews_.at(group) = *drawn;
    unused.erase(drawn);
  }
}

TablePlace TableLayout::placeOf(const Global& global, std::size_t group, std::size_t groupCount, bool isBeater) const {
  const bool isLower = group >= kUpperRow;
  // groupCount starts at 1; for 0 the subtraction wraps and at throws.
  const Point fraction = kPlaces.at(groupCount - 1).at(group);
  const Skew& skew = skews_.at(group);
  const double row = fraction.y * global.sH + (isLower && global.onTablet ? 10 : 0);
  // y grows downwards, so the smaller value is the higher place. With the line still at infinity,
  // the row from the table stands.
  const Point place{fraction.x * global.sW, std::min(row, line_ - reachBelow(skew))};
  if (!isBeater) return {place + Point{0, skew.attackDrop}, skew.attackRotation};
  return {place + Point{isLower ? 10.0 : 8.0, skew.beaterDrop}, skew.beaterRotation};
}

double TableLayout::reachBelow(const Skew& skew) const {
  const auto reach = [this](double rotation, double drop) {
    // The tilted card's bounding box is measured, as a corner then hangs lower than half the
    // card's height.
    return drop + Transform::of({}, rotation, 1, 1)(Box::around({}, card_)).bottom;
  };
  return std::max(reach(skew.attackRotation, skew.attackDrop), reach(skew.beaterRotation, skew.beaterDrop));
}

}  // namespace qd::durak
