// Points, sizes, rectangles and colours, as the painters use them.
#pragma once

#include <algorithm>
#include <cstdint>

namespace qd::assets {

struct Point {
  double x = 0;
  double y = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

// The position is the top left corner and y grows downwards, as in Cairo.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // The factor 1.0 turns the ints into doubles, because braces refuse a narrowing conversion.
  static constexpr Rect of(Size size) { return {0, 0, 1.0 * size.width, 1.0 * size.height}; }
  static constexpr Rect around(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
  }

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr double shortSide() const { return std::min(width, height); }
  // The point at the given fractions of the width and the height.
  constexpr Point at(double across, double down) const { return {x + across * width, y + down * height}; }
  constexpr Point centre() const { return at(0.5, 0.5); }
  constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
  // Positive amounts move a side inwards, negative ones outwards. The size is not held above zero:
  // a width of 10 with 6 taken from both sides becomes -2.
  constexpr Rect inset(double left, double top, double right, double bottom) const {
    return {x + left, y + top, width - left - right, height - top - bottom};
  }
  constexpr Rect inset(double across, double down) const { return inset(across, down, across, down); }
  constexpr Rect inset(double all) const { return inset(all, all); }
};

// Channels made by rgb() run from 0 to 1, and a colour is opaque unless an alpha is given.
struct Color {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;
};

// rgb(0xffb505) is the colour that SVG writes #ffb505.
constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
  // 0xffb505 splits into 255, 181 and 5, which become 1, about 0.71 and about 0.02.
  return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}
constexpr Color black(double alpha = 1) { return rgb(0x000000, alpha); }
constexpr Color white(double alpha = 1) { return rgb(0xffffff, alpha); }

}  // namespace qd::assets
