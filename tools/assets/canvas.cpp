/*
 * Draws paths, masks and SVG pictures on a Cairo surface, letting callers work in a frame's units
 * while the surface is sized in pixels. The constructor sets up the scale between the two, and
 * drawing that alters the transformation or the clip puts them back when it ends. A shadow passes
 * through several steps: its shape is drawn aside, reduced to its opacity, blurred, and then
 * filled at an offset. Errors of librsvg become exceptions that name the file.
 */
#include "assets/canvas.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace qd::assets {
namespace {

using Svg = Handle<RsvgHandle, g_object_unref>;

// Restores Cairo's clip and transformation at the end of a scope.
class SavedState {
 public:
  explicit SavedState(cairo_t* cairo) : cairo_(cairo) { cairo_save(cairo); }

 private:
  // The handle's release is cairo_restore, so it ends the saved state and leaves the context
  // itself alive. Saved states nest and must end in reverse order, as locals do.
  Handle<cairo_t, cairo_restore> cairo_;
};

// Takes over the error and frees it even when throwing, since the message has been copied into the
// exception by then. A null error means success.
void throwOnError(GError* error, const std::filesystem::path& file) {
  const Handle<GError, g_error_free> owned(error);
  if (owned) throw std::runtime_error(file.string() + ": " + owned->message);
}

Svg loadSvg(const std::filesystem::path& file, const SvgStyle& style) {
  GError* error = nullptr;
  Svg svg(rsvg_handle_new_from_file(file.c_str(), &error));
  // After a failed load the stylesheet is skipped, so the first error is the one reported.
  if (svg && !style.css.empty()) {
    rsvg_handle_set_stylesheet(svg.get(), reinterpret_cast<const guint8*>(style.css.data()), style.css.size(), &error);
  }
  throwOnError(error, file);
  return svg;
}

// Hundreds of frames draw from the same few files. Each thread has its own copies: librsvg's cannot be shared.
RsvgHandle* cachedSvg(const std::filesystem::path& file, const SvgStyle& style) {
  // The key holds the file and the stylesheet, because only these change the loaded document; fit
  // and piece matter only when drawing. A load that throws leaves an empty entry, which is tried
  // again next time.
  thread_local std::map<std::pair<std::string, std::string>, Svg> loaded;
  Svg& svg = loaded[{file.string(), style.css}];
  if (!svg) svg = loadSvg(file, style);
  return svg.get();
}

// Only the size of the viewBox is returned: librsvg itself maps the viewBox, wherever it starts,
// onto the viewport it is given.
RsvgRectangle viewportOf(RsvgHandle* svg, const std::filesystem::path& file) {
  gboolean hasViewBox = FALSE;
  RsvgRectangle viewBox{};
  rsvg_handle_get_intrinsic_dimensions(svg, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
  if (!hasViewBox) throw std::runtime_error(file.string() + " has no viewBox");
  return {0, 0, viewBox.width, viewBox.height};
}

// Transforms so that a viewport at the origin comes to lie in `box`.
void mapOnto(cairo_t* cairo, const RsvgRectangle& viewport, Rect box, Fit fit) {
  double scaleX = box.width / viewport.width;
  double scaleY = box.height / viewport.height;
  // A viewport of 100 by 50 in a box of 200 by 200 has scales 2 and 4. Contain takes 2 for both,
  // which leaves 50 free above and below.
  if (fit == Fit::Contain) scaleX = scaleY = std::min(scaleX, scaleY);
  // Cairo's saved state does not include the current path, so a leftover one is dropped here.
  cairo_new_path(cairo);
  cairo_translate(cairo, box.centre().x, box.centre().y);
  cairo_scale(cairo, scaleX, scaleY);
  cairo_translate(cairo, -viewport.width / 2, -viewport.height / 2);
}

int pixels(int units, double scale) { return static_cast<int>(std::ceil(units * scale)); }

}  // namespace

Paint::Paint(Color color) : pattern_(cairo_pattern_create_rgba(color.red, color.green, color.blue, color.alpha)) {}

Paint::Paint(cairo_pattern_t* pattern, const Gradient& gradient) : pattern_(pattern) {
  for (const auto& [offset, color] : gradient) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, color.red, color.green, color.blue, color.alpha);
  }
}

Paint Paint::linear(Point from, Point to, const Gradient& gradient) {
  return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), gradient};
}

// The gradient is made on a unit circle and stretched to an ellipse that touches the box's sides.
// A pattern's matrix leads from the drawing to the pattern, hence 2 / width: in a box from 0 to
// 100, x = 100 becomes (100 - 50) * 2 / 100 = 1, the last stop.
Paint Paint::radial(Rect box, const Gradient& gradient) {
  Paint paint(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), gradient);
  cairo_matrix_t toUnitCircle;
  cairo_matrix_init_scale(&toUnitCircle, 2 / box.width, 2 / box.height);
  cairo_matrix_translate(&toUnitCircle, -box.centre().x, -box.centre().y);
  cairo_pattern_set_matrix(paint.pattern(), &toUnitCircle);
  return paint;
}

// The context is created from the surface, so the surface has to be initialised first. A width of
// 35 at scale 0.5 takes 18 pixels, and the horizontal scale becomes 18 / 35 instead of 0.5.
Canvas::Canvas(std::filesystem::path art, Size size, double scale)
    : art_(std::move(art)),
      scale_(scale),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(size.width, scale), pixels(size.height, scale))),
      cairo_(cairo_create(surface())) {
  // An odd size at half scale is rounded up, and the drawing stretched by that half pixel.
  cairo_scale(cairo(), 1.0 * pixels(size.width, scale) / size.width, 1.0 * pixels(size.height, scale) / size.height);
  cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
}

void Canvas::fill(const Path& path, const Paint& paint) {
  path.trace(cairo());
  cairo_set_source(cairo(), paint.pattern());
  cairo_fill(cairo());
}

void Canvas::fill(const Mask& mask, const Paint& paint, Point offset) {
  const SavedState saved(cairo());
  // The paint is set before the matrix is reset, because Cairo fixes a pattern to the
  // transformation of that moment; a gradient thus stays in the frame's units. The mask is already
  // in pixels and needs no scaling, but its offset does.
  cairo_set_source(cairo(), paint.pattern());
  cairo_identity_matrix(cairo());
  cairo_mask_surface(cairo(), mask.surface().get(), offset.x * scale_, offset.y * scale_);
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
  path.trace(cairo());
  cairo_set_source(cairo(), paint.pattern());
  cairo_set_line_width(cairo(), width);
  cairo_stroke(cairo());
}

void Canvas::svg(const std::string& name, Rect box, const SvgStyle& style) {
  const std::filesystem::path file = art_ / (name + ".svg");
  RsvgHandle* const svg = cachedSvg(file, style);
  const RsvgRectangle viewport = viewportOf(svg, file);
  const SavedState saved(cairo());
  mapOnto(cairo(), viewport, box, style.fit);
  GError* error = nullptr;
  const std::string id = "#" + style.piece;
  // Without a piece the whole drawing is rendered. A piece keeps its place within the viewport,
  // whereas element() fits the piece itself to the box.
  rsvg_handle_render_layer(svg, cairo(), style.piece.empty() ? nullptr : id.c_str(), &viewport, &error);
  throwOnError(error, file);
}

void Canvas::element(const std::string& name, Rect box, Fit fit) {
  const size_t hash = name.find('#');
  if (hash == std::string::npos) throw std::runtime_error("'" + name + "' names no element");
  const std::filesystem::path file = art_ / (name.substr(0, hash) + ".svg");
  // The id keeps its '#', as librsvg expects: "suits#card-back" gives the file suits.svg and the
  // id "#card-back".
  const std::string id = name.substr(hash);
  RsvgHandle* const svg = cachedSvg(file, {});
  GError* error = nullptr;
  RsvgRectangle ink{};
  rsvg_handle_get_geometry_for_element(svg, id.c_str(), &ink, nullptr, &error);
  throwOnError(error, art_ / name);

  const SavedState saved(cairo());
  mapOnto(cairo(), ink, box, fit);
  rsvg_handle_render_element(svg, cairo(), id.c_str(), &ink, &error);
  throwOnError(error, art_ / name);
}

void Canvas::clipped(const Path& path, const std::function<void()>& draw) {
  const SavedState saved(cairo());
  path.trace(cairo());
  cairo_clip(cairo());
  draw();
}

void Canvas::turned(double degrees, Point pivot, const std::function<void()>& draw) {
  const SavedState saved(cairo());
  cairo_translate(cairo(), pivot.x, pivot.y);
  // The y axis points down, so positive degrees turn clockwise.
  cairo_rotate(cairo(), degrees * std::numbers::pi / 180);
  cairo_translate(cairo(), -pivot.x, -pivot.y);
  draw();
}

Mask Canvas::silhouette(const std::function<void()>& draw) {
  const Surface coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, cairo_image_surface_get_width(surface()),
                                                    cairo_image_surface_get_height(surface())));
  // The group catches the drawing, so none of it reaches the canvas. Its opacity must be copied
  // before the group is popped, while it is still the current target; the popped pattern is then
  // thrown away.
  cairo_push_group(cairo());
  draw();
  const Handle<cairo_t, cairo_destroy> copier(cairo_create(coverage.get()));
  cairo_set_source_surface(copier.get(), cairo_get_group_target(cairo()), 0, 0);
  cairo_paint(copier.get());
  cairo_pattern_destroy(cairo_pop_group(cairo()));
  return {coverage.get(), scale_};
}

Mask Canvas::silhouette(const Path& path) {
  return silhouette([&] { fill(path, black()); });
}

// Only the shadow is painted, not the shape, so this comes before the shape is drawn or it would
// lie on top.
void Canvas::shadow(const Shadow& shadow, const std::function<void()>& draw) {
  fill(silhouette(draw).blurred(shadow.blur), shadow.color, shadow.offset);
}

void Canvas::shadow(const Shadow& shadow, const Path& path) {
  // The parameter hides the method's name, hence the explicit this.
  this->shadow(shadow, [&] { fill(path, black()); });
}

}  // namespace qd::assets
