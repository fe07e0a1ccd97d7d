#include "assets/lettering.h"

#include <pango/pangocairo.h>

#include <stdexcept>

#include "assets/handle.h"
#include "assets/text_file.h"

namespace qd::assets {
namespace {

// Words are set once at this size, unhinted, and scaled: every resolution gets the same shapes.
constexpr double kMasterSize = 256;
constexpr double kSmallestReadableSize = 4.5;

// One line at size 1, starting at the origin on its baseline.
Path outlineOfLine(const std::string& line, const Typeface& typeface) {
  const Handle<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
  const Handle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cairo.get(), options.get());

  const Handle<PangoFontDescription, pango_font_description_free> font(
      pango_font_description_from_string(typeface.font));
  pango_font_description_set_absolute_size(font.get(), kMasterSize * PANGO_SCALE);
  const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  pango_attr_list_insert(attributes.get(),
                         pango_attr_letter_spacing_new(pango_units_from_double(typeface.tracking * kMasterSize)));

  const Handle<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(cairo.get()));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_attributes(layout.get(), attributes.get());
  pango_layout_set_text(layout.get(), line.c_str(), -1);
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
    throw std::runtime_error("no font has all the letters of '" + line + "'");
  }
  pango_cairo_layout_line_path(cairo.get(), pango_layout_get_line_readonly(layout.get(), 0));
  return Path::current(cairo.get()).scaled(1 / kMasterSize);
}

// All lines at size 1, aligned on x = 0, with the first baseline at y = 0.
Lettering typeset(const std::string& words, const Setting& setting) {
  Path outline;
  double baseline = -setting.typeface.leading;
  for (const std::string& text : split(words, '\n')) {
    baseline += setting.typeface.leading;
    const Path line = outlineOfLine(text, setting.typeface);
    outline.add(line.moved(-line.bounds().at(setting.align == Align::Left ? 0 : 0.5, 0).x, baseline));
  }
  const double capitalTop = outlineOfLine("H", setting.typeface).bounds().y;
  const Rect ink = outline.bounds();
  return {outline, 1, {ink.x, capitalTop, ink.width, baseline - capitalTop}};
}

double largestSize(const Lettering& unit, double width, double height) {
  const Rect ink = unit.outline.bounds();
  return std::min(width / ink.width, height / ink.height);
}

}  // namespace

Lettering fitLettering(const std::string& words, Rect box, const Setting& setting) {
  if (words.empty()) throw std::runtime_error("there are no words to letter");
  const Lettering unit = typeset(words, setting);
  const double size = std::min(setting.maxSize, largestSize(unit, box.width, box.height));
  if (size < kSmallestReadableSize) throw std::runtime_error("'" + words + "' overflows its frame");

  const Path outline = unit.outline.scaled(size);
  const Rect ink = outline.bounds();
  const Rect capitals{ink.x, unit.capitals.y * size, ink.width, unit.capitals.height * size};
  const double dx = setting.align == Align::Left ? box.x : box.centre().x;
  const double centred = box.centre().y - capitals.centre().y;
  const double dy = std::min(std::max(centred, box.y - ink.y), box.bottom() - ink.bottom());
  return {outline.moved(dx, dy), size, capitals.moved(dx, dy)};
}

Lettering fitLettering(const Frame& frame, Rect box, Setting setting) {
  for (const auto& [words, size] : frame.group) {
    const double width = box.width + size.width - frame.size.width;
    const double height = box.height + size.height - frame.size.height;
    setting.maxSize = std::min(setting.maxSize, largestSize(typeset(words, setting), width, height));
  }
  return fitLettering(frame.words, box, setting);
}

}  // namespace qd::assets
