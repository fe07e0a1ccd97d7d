/*
 * Holds outlines as lists of steps that mirror Cairo's own path data, so a shape can be built,
 * joined, moved and measured without a drawing context. The factories chain moveTo, lineTo, turnTo
 * and close, which append steps and return the path itself, while the transforms return changed
 * copies. A Cairo context is touched only by current, which copies its outline out, and by trace,
 * which replays the steps into it.
 */
#include "assets/path.h"

#include <limits>
#include <numbers>

#include "engine/handle.h"

namespace qd::assets {
namespace {

// How far towards the corner the control points of a quarter circle lie.
constexpr double kQuarterCircle = 0.5523;

// A share of 0 gives `from` and a share of 1 gives `to`.
Point towards(Point from, Point to, double share) {
  return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

}  // namespace

Path Path::rectangle(Rect box) { return polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)}); }

Path Path::rounded(Rect box, double radius) {
  // Half the short side is the largest radius that fits: a 40 by 20 box asked for 15 gets 10, and
  // its upright sides shrink to nothing.
  const Rect inner = box.inset(std::clamp(radius, 0.0, box.shortSide() / 2));
  Path path;
  path.moveTo({inner.x, box.y});
  // Each line ends where the next corner begins, because turnTo starts from the last point added.
  path.lineTo({inner.right(), box.y}).turnTo(box.at(1, 0), {box.right(), inner.y});
  path.lineTo({box.right(), inner.bottom()}).turnTo(box.at(1, 1), {inner.right(), box.bottom()});
  path.lineTo({inner.x, box.bottom()}).turnTo(box.at(0, 1), {box.x, inner.bottom()});
  path.lineTo({box.x, inner.y}).turnTo(box.at(0, 0), {inner.x, box.y});
  return path.close();
}

Path Path::circle(Point centre, double radius) { return rounded(Rect::around(centre, 2 * radius, 2 * radius), radius); }

// Needs at least one corner, since the first is read before the loop.
Path Path::polygon(const std::vector<Point>& corners) {
  Path path;
  path.moveTo(corners.front());
  for (size_t i = 1; i < corners.size(); ++i) path.lineTo(corners[i]);
  return path.close();
}

Path Path::current(cairo_t* cairo) {
  const Handle<cairo_path_t, cairo_path_destroy> copy(cairo_copy_path(cairo));
  Path path;
  // A header's length counts itself and its points, so a curve is 4 entries and a close is 1; the
  // points start at offset 1.
  for (int i = 0; i < copy->num_data; i += copy->data[i].header.length) {
    Step step{copy->data[i].header.type};
    for (int k = 1; k < copy->data[i].header.length; ++k) {
      step.points.push_back({copy->data[i + k].point.x, copy->data[i + k].point.y});
    }
    path.steps_.push_back(std::move(step));
  }
  // Lettering ends with a move beyond its last glyph, which would widen the bounds.
  while (!path.steps_.empty() && path.steps_.back().type == CAIRO_PATH_MOVE_TO) path.steps_.pop_back();
  return path;
}

Path& Path::moveTo(Point point) {
  steps_.push_back({CAIRO_PATH_MOVE_TO, {point}});
  return *this;
}

Path& Path::lineTo(Point point) {
  steps_.push_back({CAIRO_PATH_LINE_TO, {point}});
  return *this;
}

Path& Path::curveTo(Point first, Point second, Point end) {
  steps_.push_back({CAIRO_PATH_CURVE_TO, {first, second, end}});
  return *this;
}

// The step before must hold a point, so this cannot directly follow close(). From (0, 0) around
// (10, 0) to (10, 10), the control points are (5.523, 0) and (10, 4.477).
Path& Path::turnTo(Point corner, Point end) {
  const Point start = steps_.back().points.back();
  return curveTo(towards(start, corner, kQuarterCircle), towards(end, corner, kQuarterCircle), end);
}

Path& Path::close() {
  steps_.push_back({CAIRO_PATH_CLOSE_PATH});
  return *this;
}

Path& Path::add(const Path& other) {
  steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
  return *this;
}

Path Path::moved(double dx, double dy) const { return transformed({1, 0, 0, 1, dx, dy}); }

// Scales about the origin, so the position changes too: factor 2 takes (10, 5) to (20, 10).
Path Path::scaled(double factor) const { return transformed({factor, 0, 0, factor, 0, 0}); }

Path Path::turned(double degrees, Point pivot) const {
  cairo_matrix_t matrix;
  // Cairo applies the matrix call made last to a point first: the pivot goes to the origin, the
  // turn follows, then the way back. With 90 degrees about (10, 10), (20, 10) lands on (10, 20).
  cairo_matrix_init_translate(&matrix, pivot.x, pivot.y);
  cairo_matrix_rotate(&matrix, degrees * std::numbers::pi / 180);
  cairo_matrix_translate(&matrix, -pivot.x, -pivot.y);
  return transformed(matrix);
}

Rect Path::bounds() const {
  constexpr double kFar = std::numeric_limits<double>::max();
  Point low{kFar, kFar};
  Point high{-kFar, -kFar};
  for (const Step& step : steps_) {
    for (const Point point : step.points) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  // Without any points the extremes never cross over, and the result is an empty box.
  return low.x > high.x ? Rect{} : Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

void Path::trace(cairo_t* cairo) const {
  cairo_new_path(cairo);
  for (const auto& [type, p] : steps_) {
    switch (type) {
      case CAIRO_PATH_MOVE_TO: cairo_move_to(cairo, p[0].x, p[0].y); break;
      case CAIRO_PATH_LINE_TO: cairo_line_to(cairo, p[0].x, p[0].y); break;
      case CAIRO_PATH_CURVE_TO: cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
      case CAIRO_PATH_CLOSE_PATH: cairo_close_path(cairo); break;
    }
  }
}

Path Path::transformed(const cairo_matrix_t& matrix) const {
  Path path = *this;
  for (Step& step : path.steps_) {
    for (Point& point : step.points) cairo_matrix_transform_point(&matrix, &point.x, &point.y);
  }
  return path;
}

}  // namespace qd::assets
