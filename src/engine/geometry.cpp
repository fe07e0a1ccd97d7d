/*
 * Builds affine maps, carries boxes through them and maps points back.
 */
#include "engine/geometry.h"

#include <limits>

namespace qd {

Transform Transform::of(Point position, double degrees, double xScale, double yScale) {
  if (degrees == 0) return {{xScale, 0}, {0, yScale}, position};
  const double cos = std::cos(radians(degrees));
  const double sin = std::sin(radians(degrees));
  return {Point{cos, sin} * xScale, Point{-sin, cos} * yScale, position};
}

// Absolute values add up what each side contributes along an axis: a 4 by 2 box turned by 90
// degrees becomes 2 by 4.
Box Transform::operator()(const Box& box) const {
  const double width = std::abs(xAxis.x) * box.width() + std::abs(yAxis.x) * box.height();
  const double height = std::abs(xAxis.y) * box.width() + std::abs(yAxis.y) * box.height();
  return Box::around((*this)(box.centre()), {width, height});
}

// Solves the two linear equations by Cramer's rule. The determinant is zero when a scale is 0 or
// the axes are parallel.
Point Transform::inverse(Point p) const {
  const double determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  if (determinant == 0) return {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  const Point d = p - origin;
  return {(d.x * yAxis.y - d.y * yAxis.x) / determinant, (d.y * xAxis.x - d.x * xAxis.y) / determinant};
}

}  // namespace qd
