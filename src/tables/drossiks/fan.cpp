/*
 * Places a card by its distance from the middle of the hand, which sets its angle on the arc.
 */
#include "tables/drossiks/fan.h"

namespace qd {
namespace {

constexpr double kUserRadius = 350;
constexpr double kOpponentRadius = 250;
constexpr double kRaisedRadius = 1.05;

// The unit vector that points up, turned clockwise.
Point heading(double degrees) { return {std::sin(radians(degrees)), -std::cos(radians(degrees))}; }

}  // namespace

FanPlace fanPlace(Side side, Point plate, const FanShape& shape, std::size_t index, std::size_t count) {
  const double radius = side == Side::Bottom ? kUserRadius : kOpponentRadius;
  // Three cards give -1, 0 and 1, two give -0.5 and 0.5.
  const double fromMiddle = static_cast<double>(index) - (static_cast<double>(count) - 1) / 2;
  const double rotation = turnOf(side) + fromMiddle * shape.step;
  // At a depth of 1 the middle card rests right on the plate; a greater depth draws the hand back
  // behind it.
  const Point centre = plate - heading(turnOf(side)) * (radius * shape.depth);
  const Point spoke = heading(rotation) * radius;
  return {.rest = centre + spoke, .raised = centre + spoke * kRaisedRadius, .rotation = rotation};
}

}  // namespace qd
