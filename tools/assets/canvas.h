// What a painter draws on: one frame at one resolution, addressed in the units of the frame list.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "assets/geometry.h"
#include "assets/mask.h"
#include "assets/path.h"
#include "engine/handle.h"

namespace qd::assets {

struct ColorStop {
  double offset;
  Color color;
};
using Gradient = std::vector<ColorStop>;

// A colour or a gradient.
class Paint {
 public:
  Paint(Color color);  // Not explicit: a colour is a paint.
  static Paint linear(Point from, Point to, const Gradient& gradient);
  static Paint vertical(Rect box, const Gradient& gradient) { return linear(box.at(0, 0), box.at(0, 1), gradient); }
  // From the centre of the box to the ellipse that touches its sides.
  static Paint radial(Rect box, const Gradient& gradient);

  cairo_pattern_t* pattern() const { return pattern_.get(); }

 private:
  Paint(cairo_pattern_t* pattern, const Gradient& gradient);

  Handle<cairo_pattern_t, cairo_pattern_destroy> pattern_;
};

struct Shadow {
  Color color = black(0.6);
  double blur = 1;  // The standard deviation; the shadow reaches about 2.5 times as far.
  Point offset;
};

enum class Fit { Contain, Stretch };

struct SvgStyle {
  Fit fit = Fit::Contain;
  // A style sheet, to recolour a drawing by its classes.
  std::string css;
  // The id of the one element to draw, where a file holds several drawings that share its view box.
  std::string piece;
};

class Canvas {
 public:
  // `art` is the folder of the drawings; `scale` is pixels per unit.
  Canvas(std::filesystem::path art, Size size, double scale);
  // An empty canvas of another size, at the same scale.
  Canvas blank(Size size) const { return {art_, size, scale_}; }

  void fill(const Path& path, const Paint& paint);
  void fill(const Mask& mask, const Paint& paint, Point offset = {});
  void stroke(const Path& path, const Paint& paint, double width);
  // Draws art/<name>.svg with its view box fitted to `box`.
  void svg(const std::string& name, Rect box, const SvgStyle& style = {});
  // Draws one element of a drawing, named "<drawing>#<id>", with its ink fitted to `box`.
  void element(const std::string& name, Rect box, Fit fit = Fit::Contain);

  // Runs `draw` with everything outside `path` masked off.
  void clipped(const Path& path, const std::function<void()>& draw);
  // Runs `draw` turned clockwise about `pivot`.
  void turned(double degrees, Point pivot, const std::function<void()>& draw);
  // What `draw` would cover. Nothing is drawn.
  Mask silhouette(const std::function<void()>& draw);
  Mask silhouette(const Path& path);
  // Lays down the blurred silhouette of what `draw` draws, and not the drawing itself.
  void shadow(const Shadow& shadow, const std::function<void()>& draw);
  void shadow(const Shadow& shadow, const Path& path);

  // For whatever the above do not offer.
  cairo_t* cairo() const { return cairo_.get(); }
  cairo_surface_t* surface() const { return surface_.get(); }
  double scale() const { return scale_; }

 private:
  std::filesystem::path art_;
  double scale_;
  Surface surface_;
  Handle<cairo_t, cairo_destroy> cairo_;
};

}  // namespace qd::assets
