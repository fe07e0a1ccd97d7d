// Outlines as plain values, so that one shape can be filled, edged and given a shadow.
#pragma once

#include <cairo.h>

#include <vector>

#include "assets/geometry.h"

namespace qd::assets {

class Path {
 public:
  static Path rectangle(Rect box);
  static Path rounded(Rect box, double radius);
  static Path circle(Point centre, double radius);
  static Path polygon(const std::vector<Point>& corners);
  // The outline that Cairo has been given so far.
  static Path current(cairo_t* cairo);

  Path& moveTo(Point point);
  Path& lineTo(Point point);
  Path& curveTo(Point first, Point second, Point end);
  // A quarter of an ellipse that leaves towards `corner` and arrives from it.
  Path& turnTo(Point corner, Point end);
  Path& close();
  Path& add(const Path& other);

  Path moved(double dx, double dy) const;
  Path scaled(double factor) const;
  Path turned(double degrees, Point pivot) const;
  // The box around all points, control points included.
  Rect bounds() const;

  // Makes this Cairo's current outline.
  void trace(cairo_t* cairo) const;

 private:
  struct Step {
    cairo_path_data_type_t type;
    std::vector<Point> points;
  };

  Path transformed(const cairo_matrix_t& matrix) const;

  std::vector<Step> steps_;
};

}  // namespace qd::assets
