// Points, sizes, boxes and transforms of the plane. The y axis points down, so positive angles turn clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qd {

struct Point {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(Point, Point) = default;
  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

inline double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

struct Size {
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(Size, Size) = default;
  friend constexpr Size operator*(Size size, double factor) { return {size.width * factor, size.height * factor}; }
};

// A rectangle with its sides along the axes.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box around(Point centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
            centre.y + size.height / 2};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

  constexpr Box united(const Box& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
  }
  constexpr Box intersected(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  friend constexpr bool operator==(const Box&, const Box&) = default;
};

// An affine map, held as the images of the two unit vectors and of the origin.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  // Scales, then turns, then moves.
  static Transform of(Point position, double degrees, double xScale, double yScale);

  constexpr Point operator()(Point p) const { return origin + xAxis * p.x + yAxis * p.y; }

  // The smallest box around the mapped corners.
  Box operator()(const Box& box) const;

  // The map that applies `inner` first and `outer` to its result.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer(inner.xAxis) - outer.origin, outer(inner.yAxis) - outer.origin, outer(inner.origin)};
  }

  // The point that maps to `p`. It is not finite, and so in no box, when the map flattens the plane.
  Point inverse(Point p) const;

  double xScale() const { return std::hypot(xAxis.x, xAxis.y); }
  double yScale() const { return std::hypot(yAxis.x, yAxis.y); }

  friend constexpr bool operator==(const Transform&, const Transform&) = default;
};

}  // namespace qd
