// Where the cards of a hand lie: on an arc whose centre is beyond the seat's plate.
#pragma once

#include <cstddef>

#include "engine/geometry.h"

namespace qd {

// The edge of the screen at which a seat sits, clockwise from the user.
enum class Side { Bottom, Left, Top, Right };

// How far a thing that is upright for the user is turned to be upright for a side.
constexpr double turnOf(Side side) { return side == Side::Right ? -90 : 90 * static_cast<int>(side); }

struct FanShape {
  double step;   // degrees from one card to the next
  double depth;  // how far the arc's centre lies beyond the plate, in radii
  double scale;  // of the cards
};

struct FanPlace {
  Point rest;
  Point raised;  // a little further out along the same radius
  double rotation;
};

FanPlace fanPlace(Side side, Point plate, const FanShape& shape, std::size_t index, std::size_t count);

}  // namespace qd
