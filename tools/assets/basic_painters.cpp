// Frames that are one drawing or one colour.

#include "assets/painters.h"

namespace qd::assets {
namespace {

Fit fitOf(const Frame& frame) {
  return frame.choice<Fit>("fit", "contain", {{"contain", Fit::Contain}, {"stretch", Fit::Stretch}});
}

// svg file=<drawing> [fit=stretch] [flip=x|y|xy] [turn=<quarter turns>]
void paintSvg(Canvas& canvas, const Frame& frame) {
  const int turns = static_cast<int>(frame.number("turn", 0));
  Size size = frame.size;
  if (turns % 2 != 0) std::swap(size.width, size.height);
  // librsvg cannot size its layers on a mirrored or turned canvas, so the drawing is made upright first.
  Canvas upright = canvas.blank(size);
  upright.svg(frame.option("file"), {0, 0, 1.0 * size.width, 1.0 * size.height}, {.fit = fitOf(frame)});

  const Point centre = frame.bounds().centre();
  const std::string flip = frame.option("flip", "");
  cairo_translate(canvas.cairo(), centre.x, centre.y);
  cairo_scale(canvas.cairo(), flip.starts_with('x') ? -1 : 1, flip.ends_with('y') ? -1 : 1);
  canvas.turned(90 * turns, {}, [&] {
    cairo_translate(canvas.cairo(), -size.width / 2.0, -size.height / 2.0);
    cairo_scale(canvas.cairo(), 1 / canvas.scale(), 1 / canvas.scale());
    cairo_set_source_surface(canvas.cairo(), upright.surface(), 0, 0);
    cairo_paint(canvas.cairo());
  });
}

// fill color=<rrggbb> [alpha=<opacity>] [radius=<of the corners>]
void paintFill(Canvas& canvas, const Frame& frame) {
  canvas.fill(Path::rounded(frame.bounds(), frame.number("radius", 0)), frame.color("color", black()));
}

}  // namespace

Painters basicPainters() { return {{"svg", paintSvg}, {"fill", paintFill}}; }

}  // namespace qd::assets
