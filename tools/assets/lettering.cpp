/*
 * Sets words as outlines at the largest size that a box and the setting allow. Pango shapes each
 * line at a large master size, and the result is reduced to size 1, where its extent tells how far
 * it can grow. A trial at the final size shows where the first baseline must lie, and a second
 * pass puts it there. For a frame in a group, the other captions lower the maximum size first.
 */
#include "assets/lettering.h"

#include <pango/pangocairo.h>

#include <stdexcept>

#include "assets/text_file.h"
#include "engine/handle.h"

namespace qd::assets {
namespace {

// Words are set once at this size, unhinted, and scaled: every resolution gets the same shapes.
constexpr double kMasterSize = 256;
constexpr double kSmallestReadableSize = 4.5;

// One line at size 1, starting at the origin on its baseline.
Path outlineOfLine(const std::string& line, const Typeface& typeface) {
  // Cairo drops the glyphs that fall far outside a surface, and this kind has no bounds.
  const Handle<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
  const Handle<cairo_t, cairo_destroy> cairo(cairo_create(surface.get()));
  const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  // The layout takes these options from the context when it is created, so they have to be set
  // before that.
  cairo_set_font_options(cairo.get(), options.get());

  const Handle<PangoFontDescription, pango_font_description_free> font(
      pango_font_description_from_string(typeface.font));
  // An absolute size is in device units, not points, so no screen resolution enters into it.
  pango_font_description_set_absolute_size(font.get(), kMasterSize * PANGO_SCALE);
  const Handle<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
  pango_attr_list_insert(attributes.get(),
                         pango_attr_letter_spacing_new(pango_units_from_double(typeface.tracking * kMasterSize)));

  const Handle<PangoLayout, g_object_unref> layout(pango_cairo_create_layout(cairo.get()));
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_attributes(layout.get(), attributes.get());
  pango_layout_set_text(layout.get(), line.c_str(), -1);
  // Without this check Pango would draw a placeholder box for a letter that it cannot find.
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
    throw std::runtime_error("no font has all the letters of '" + line + "'");
  }
  pango_cairo_layout_line_path(cairo.get(), pango_layout_get_line_readonly(layout.get(), 0));
  return Path::current(cairo.get()).scaled(1 / kMasterSize);
}

// The lines at size 1, each aligned on x = 0.
std::vector<Path> outlinesOf(const std::string& words, const Setting& setting) {
  std::vector<Path> lines;
  for (const std::string& text : split(words, '\n')) {
    const Path line = outlineOfLine(text, setting.typeface);
    // Left moves the left edge to x = 0 and Centre the middle: a line from 2 to 12 is moved by -7.
    lines.push_back(line.moved(-line.bounds().at(setting.align == Align::Left ? 0 : 0.5, 0).x, 0));
  }
  return lines;
}

// `origin` lies on the first baseline.
Lettering typeset(const std::vector<Path>& lines, const Typeface& typeface, double size, Point origin) {
  // The height of an H serves for every line, so accents and descenders do not change where the
  // capitals are taken to be.
  const double capitalHeight = outlineOfLine("H", typeface).bounds().height * size;
  Lettering lettering{.size = size};
  for (const Path& line : lines) {
    const Path outline = line.scaled(size).moved(origin.x, origin.y);
    const Rect ink = outline.bounds();
    lettering.outline.add(outline);
    lettering.lines.push_back({outline, {ink.x, origin.y - capitalHeight, ink.width, capitalHeight}});
    origin.y += typeface.leading * size;
  }
  return lettering;
}

double largestSize(const std::string& words, const Setting& setting, double width, double height) {
  const Rect ink = typeset(outlinesOf(words, setting), setting.typeface, 1, {}).outline.bounds();
  // Outlines grow in proportion to the size, so one measurement at size 1 is enough: 8 by 2 in a
  // box of 80 by 30 allows min(10, 15) = 10, unless `maxSize` is lower.
  return std::min({setting.maxSize, width / ink.width, height / ink.height});
}

}  // namespace

Lettering fitLettering(const std::string& words, Rect box, const Setting& setting) {
  if (words.empty()) throw std::runtime_error("there are no words to letter");
  const double size = largestSize(words, setting, box.width, box.height);
  if (size < kSmallestReadableSize) throw std::runtime_error("'" + words + "' overflows its frame");

  const std::vector<Path> lines = outlinesOf(words, setting);
  const Lettering trial = typeset(lines, setting.typeface, size, {});
  const Rect ink = trial.outline.bounds();
  // Centres the span from the top of the first capitals to the last baseline: in a box from 0 to
  // 25, one line with capitals 14 high gets its baseline at 12.5 + 7 = 19.5.
  const double centred = box.centre().y - (trial.lines.front().capitals.y + trial.lines.back().capitals.bottom()) / 2;
  // Then shifts the baseline as far as the ink needs to stay inside. If the ink reaches from -20
  // to 5 around the baseline, 19.5 becomes 20 in that box.
  const double baseline = std::min(std::max(centred, box.y - ink.y), box.bottom() - ink.bottom());
  return typeset(lines, setting.typeface, size, {setting.align == Align::Left ? box.x : box.centre().x, baseline});
}

Lettering fitLettering(const Frame& frame, Rect box, Setting setting) {
  // Every caption gets the margins of this frame: if the frame is 100 wide and the box 90, a
  // caption from a frame of 120 may fill 110. largestSize also obeys the current `maxSize`, so the
  // loop can only lower it.
  for (const auto& [words, size] : frame.group) {
    const double width = box.width + size.width - frame.size.width;
    const double height = box.height + size.height - frame.size.height;
    setting.maxSize = largestSize(words, setting, width, height);
  }
  return fitLettering(frame.words, box, setting);
}

}  // namespace qd::assets
