// Frames that are lettering or a sign, with nothing behind them.

#include "assets/finish.h"
#include "assets/painters.h"
#include "assets/text_file.h"

namespace qd::assets {
namespace {

constexpr double kHeadingSize = 21;
constexpr Typeface kHeadingType{.tracking = 0.02, .leading = 1.12};
constexpr double kLabelSize = 14;

Align alignOf(const Frame& frame) {
  return frame.choice<Align>("align", "centre", {{"centre", Align::Centre}, {"left", Align::Left}});
}

// A lozenge and a tapering rule, leading away from `start` to the right (`way` 1) or to the left (-1).
Path flourish(Point start, double length, double way, double zoom) {
  const auto at = [&](double along, double across) { return Point{start.x + way * along, start.y + across}; };
  return lozenge(at(3 * zoom, 0), 6 * zoom, 6 * zoom)
      .add(Path::polygon({at(7.2 * zoom, 0), at(9.5 * zoom, -0.9 * zoom), at(length, 0), at(9.5 * zoom, 0.9 * zoom)}));
}

// Short words in a wide frame are flanked by flourishes.
void drawHeading(Canvas& canvas, const std::string& words, Rect area, double zoom) {
  const Rect box = roomForLettering(area, kHeadingSize * zoom);
  const Lettering lettering = fitLettering(words, box, {kHeadingType, kHeadingSize * zoom});
  emboss(canvas, lettering, Metal::Gold);
  const Rect line = lettering.lines.front().capitals;
  const double gap = 5 * zoom;
  const double length = std::min(line.x - box.x - gap, 34 * zoom);
  if (length < 15 * zoom) return;
  const double y = line.centre().y;
  const Path both =
      flourish({line.x - gap, y}, length, -1, zoom).add(flourish({line.right() + gap, y}, length, 1, zoom));
  emboss(canvas, canvas.silhouette(both), sheen(Metal::Gold, both.bounds()), 0.55 * zoom);
}

// heading [top=<room left free above it>]: gold capitals.
void paintHeading(Canvas& canvas, const Frame& frame) {
  drawHeading(canvas, frame.words, frame.bounds().inset(0, frame.number("top", 0), 0, 0), frame.zoom());
}

// notice: a heading, and its second line as a label under it.
void paintNotice(Canvas& canvas, const Frame& frame) {
  const auto lines = split(frame.words, '\n');
  const Rect all = frame.bounds();
  const double size = kLabelSize * frame.zoom();
  drawHeading(canvas, lines.front(), all.inset(0, 0, 0, all.height * 0.48), frame.zoom());
  const Rect below = roomForLettering(all.inset(0, all.height * 0.62, 0, 0), size);
  emboss(canvas, fitLettering(lines.back(), below, {.maxSize = size}), Metal::Ivory);
}

// label [metal=ivory] [size=<largest type size>]
void paintLabel(Canvas& canvas, const Frame& frame) {
  const Setting setting{.typeface = {.leading = 1.25}, .maxSize = frame.number("size", kLabelSize * frame.zoom())};
  const Rect box = roomForLettering(frame.bounds(), std::min(setting.maxSize, frame.bounds().height));
  emboss(canvas, fitLettering(frame, box, setting), metalOf(frame, "ivory"));
}

// fine [color=<rrggbb>] [align=left]: print too small for an outline.
void paintFinePrint(Canvas& canvas, const Frame& frame) {
  const Setting setting{
      .typeface = {.font = "PT Sans Bold", .leading = 0.95}, .maxSize = 10 * frame.zoom(), .align = alignOf(frame)};
  canvas.fill(fitLettering(frame, frame.bounds().inset(0.25), setting).outline, frame.color("color", rgb(0xfdd995)));
}

// icon shape=<id in icons.svg> [metal=gold] [width=<of the icon>] [shift=<to the right>]
void paintIcon(Canvas& canvas, const Frame& frame) {
  const Rect all = frame.bounds();
  const Rect box = Rect::around(all.centre(), frame.number("width", all.width), all.height);
  embossIcon(canvas, frame.option("shape"), box.moved(frame.number("shift", 0), 0), metalOf(frame, "gold"));
}

// suit shape=heart|diamond|club|spade [metal=<of the rim>]
void paintSuit(Canvas& canvas, const Frame& frame) {
  enamelSuit(canvas, frame.option("shape"), frame.bounds(), metalOf(frame, "gold"));
}

// pip shape=club|spade: a small black suit would be lost on the dark badge, so it is cast in silver.
void paintPip(Canvas& canvas, const Frame& frame) {
  const Rect box = frame.bounds().inset(0.4);
  emboss(canvas, suitShape(canvas, frame.option("shape"), box), sheen(Metal::Silver, box), 0.3);
}

}  // namespace

Painters textPainters() {
  return {{"heading", paintHeading}, {"notice", paintNotice}, {"label", paintLabel}, {"fine", paintFinePrint},
          {"icon", paintIcon},       {"suit", paintSuit},     {"pip", paintPip}};
}

}  // namespace qd::assets
