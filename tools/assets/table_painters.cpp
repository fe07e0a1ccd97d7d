// What lies on the tables besides the cards: their places and shadows, the side panel and the seats' name plates.

#include <array>

#include "assets/finish.h"
#include "assets/painters.h"

namespace qd::assets {
namespace {

constexpr double kCardMargin = 0.5;
constexpr double kCardCornerRadius = 4;
constexpr Color kInlay = rgb(0xf3d58a);

// The outline of a card of the size `width=` by `height=`, in the middle of the frame.
Contour cardContour(const Frame& frame) {
  const Rect all = frame.bounds();
  const Rect card = Rect::around(all.centre(), frame.number("width", all.width), frame.number("height", all.height));
  return roundedContour(card.inset(kCardMargin), kCardCornerRadius);
}

Color inlay(double alpha) { return {kInlay.red, kInlay.green, kInlay.blue, alpha}; }

void drawInlay(Canvas& canvas, const Mask& shape) {
  canvas.fill(shape, black(0.25), {0, 0.6});
  canvas.fill(shape, inlay(0.5));
}

// place [icon=<id in icons.svg>] [suit=<suit>] [alpha=<of the hollow>]: where a card may lie, marked with its words.
void paintPlace(Canvas& canvas, const Frame& frame) {
  const Rect all = frame.bounds();
  const double unit = all.width / 53;
  const Contour contour = cardContour(frame);
  const Path hollow = contour(unit);
  const Mask depth = canvas.silhouette(hollow).inverted().blurred(2 * unit);
  canvas.fill(hollow, frame.color("color", black(0.18)));
  canvas.clipped(hollow, [&] { canvas.fill(depth, black(0.4)); });
  canvas.stroke(hollow, inlay(0.55), 0.9 * unit);
  canvas.stroke(notchedContour(all.inset(4.6 * unit), 3.4 * unit)(0), inlay(0.26), 0.5 * unit);

  const bool paired = frame.has("suit") && !frame.words.empty();
  const Rect upper = Rect::around(all.at(0.5, paired ? 0.33 : 0.5), 27 * unit, (paired ? 23 : 27) * unit);
  const Rect lower = paired ? upper.moved(0, 26 * unit) : upper;
  if (!frame.words.empty()) drawInlay(canvas, canvas.silhouette(fitLettering(frame, upper, {}).outline));
  if (frame.has("suit")) drawInlay(canvas, suitShape(canvas, frame.option("suit"), lower));
  if (frame.has("icon"))
    drawInlay(canvas, canvas.silhouette([&] { canvas.element("icons#" + frame.option("icon"), upper); }));
}

// shadow [width=] [height=] [spread=] [blur=] [drop=] [alpha=]: of a card.
void paintShadow(Canvas& canvas, const Frame& frame) {
  canvas.shadow(
      {.color = frame.color("color", black()), .blur = frame.number("blur", 0), .offset = {0, frame.number("drop", 0)}},
      cardContour(frame)(-frame.number("spread", 0)));
}

// glow width= height=: the light around a card that the hint points to.
void paintGlow(Canvas& canvas, const Frame& frame) {
  const Contour contour = cardContour(frame);
  const double room = std::min(contour(0).bounds().x, contour(0).bounds().y);
  canvas.shadow({.color = rgb(0xff9a05), .blur = room * 0.14}, contour(-room * 0.68));
  canvas.shadow({.color = rgb(0xffd42a), .blur = room * 0.08}, contour(-room * 0.45));
}

// panel: holds a solitaire's three buttons against the left edge of the screen.
void paintPanel(Canvas& canvas, const Frame& frame) {
  const Rect all = frame.bounds();
  const double rim = all.width * 0.042;
  const Rect box{0, all.y + rim, frame.number("width", all.width), all.height - 2 * rim};
  const Contour contour = [=](double inset) {
    const Rect edge = box.inset(-2 * rim, inset, inset, inset);
    const auto half = [&](double end, double way) {
      const auto at = [&](double across, double along) {
        return Point{edge.at(across, 0).x, end + way * along * box.width};
      };
      return std::array{at(0, 0), at(0.25, 0.42), at(1, 0.12), at(1, 0.85)};
    };
    const auto top = half(edge.y, 1);
    const auto bottom = half(edge.bottom(), -1);
    Path path;
    path.moveTo(top[0]).curveTo(top[1], top[2], top[3]).lineTo(bottom[3]).curveTo(bottom[2], bottom[1], bottom[0]);
    return path.close();
  };
  canvas.shadow({.color = black(0.5), .blur = 1.5 * rim, .offset = {rim / 2, 0}}, contour(rim / 2));
  draw(canvas, {.contour = contour, .face = Surfacing::Ebony, .rim = rim});
  for (const double down : {0.375, 0.625}) {
    canvas.fill(lozenge({box.width * 0.46, all.at(0, down).y}, box.width * 0.62, rim * 0.6), inlay(0.4));
  }
}

// The plate of `length=` by `depth=` against the frame's `edge=`. Its outer side runs on beyond the screen.
Rect plateBox(const Frame& frame, double margin, double overhang) {
  const Rect all = frame.bounds();
  const double length = frame.number("length", 0) - 2 * margin;
  const double depth = frame.number("depth", 0) - margin + overhang;
  const double middle = depth / 2 - overhang;
  const auto lying = [&](double y) { return Rect::around({all.centre().x, y}, length, depth); };
  const auto standing = [&](double x) { return Rect::around({x, all.centre().y}, depth, length); };
  return frame.choice<Rect>("edge", "",
                            {{"top", lying(middle)},
                             {"bottom", lying(all.height - middle)},
                             {"left", standing(middle)},
                             {"right", standing(all.width - middle)}});
}

// plate edge=top|bottom|left|right length= depth= [on]: under a seat's name; it glows on the seat's turn.
void paintPlate(Canvas& canvas, const Frame& frame) {
  const bool on = frame.has("on");
  const double rim = 1.4 * frame.zoom();
  const double notch = frame.number("depth", 0) * 0.22;
  const double overhang = notch + 2.5 * rim;
  const Contour contour = notchedContour(plateBox(frame, rim, overhang), notch);
  if (on) {
    canvas.shadow({.color = rgb(0xff9a14, 0.85), .blur = 5.2}, contour(-3));
    canvas.shadow({.color = rgb(0xffe08a, 0.9), .blur = 1.6}, contour(-1));
  }
  draw(canvas, {.contour = contour,
                .face = Surfacing::Ebony,
                .metal = on ? Metal::Gold : Metal::Brass,
                .rim = rim,
                .pinstripe = true});

  const Rect shown = plateBox(frame, rim, 0);
  const Rect ends =
      shown.width > shown.height ? shown.inset(5.5 * rim, shown.height / 2) : shown.inset(shown.width / 2, 5.5 * rim);
  for (const Point end : {ends.at(0, 0), ends.at(1, 1)}) drawRivet(canvas, end, rim);
}

// bullet [on]: a lamp before a seat's name.
void paintBullet(Canvas& canvas, const Frame& frame) {
  const Rect all = frame.bounds();
  const double radius = all.width * 0.42;
  const Gradient lit{{0, rgb(0xffffe8)}, {0.35, rgb(0xffd23c)}, {1, rgb(0xf06a08)}};
  const Gradient dark{{0, rgb(0x8a7058)}, {0.3, rgb(0x3a2618)}, {1, rgb(0x140a04)}};
  canvas.fill(Path::circle(all.centre(), radius * 1.15), kOutline);
  canvas.fill(Path::circle(all.centre(), radius), sheen(frame.has("on") ? Metal::Gold : Metal::Tarnished, all));
  canvas.fill(Path::circle(all.centre(), radius * 0.74),
              Paint::radial(Rect::around(all.at(0.43, 0.38), 2 * radius, 2 * radius), frame.has("on") ? lit : dark));
}

// badge: a disc for a count or a small suit sign; a wider frame draws it long, with round ends, for a longer count.
void paintBadge(Canvas& canvas, const Frame& frame) {
  const double rim = 0.6 + frame.size.height * 0.035;
  const Rect box = frame.bounds().inset(0.7 * rim);
  draw(canvas,
       {.contour = roundedContour(box, box.height / 2), .face = Surfacing::Ebony, .metal = Metal::Gold, .rim = rim});
}

}  // namespace

Painters tablePainters() {
  return {{"place", paintPlace}, {"shadow", paintShadow}, {"glow", paintGlow},  {"panel", paintPanel},
          {"plate", paintPlate}, {"bullet", paintBullet}, {"badge", paintBadge}};
}

}  // namespace qd::assets
