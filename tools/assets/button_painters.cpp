// Everything on the menu and the overlays that can be pressed.

#include "assets/finish.h"
#include "assets/painters.h"
#include "assets/text_file.h"

namespace qd::assets {
namespace {

// A small frame may be taller than its button, to be easier to hit: `height=` gives the button's.
Rect areaOf(const Frame& frame) {
  const Rect all = frame.bounds();
  return Rect::around(all.centre(), all.width, frame.number("height", all.height));
}

double rimFor(Rect area) { return std::min(0.55 + area.shortSide() * 0.036, 2.6); }

// Draws a plaque with fully rounded ends and returns its box.
Rect drawPill(Canvas& canvas, Rect area, Surfacing face) {
  const double rim = rimFor(area);
  const Rect box = roomForPlaque(area, rim);
  draw(canvas, {.contour = roundedContour(box, box.height / 2), .face = face, .rim = rim});
  return box;
}

// Draws a plaque with notched corners and a pinstripe, and returns its box.
Rect drawCartouche(Canvas& canvas, Rect area, Surfacing face) {
  const double rim = rimFor(area);
  const Rect box = roomForPlaque(area, rim);
  draw(canvas,
       {.contour = notchedContour(box, 2.5 * rim), .face = face, .metal = Metal::Gold, .rim = rim, .pinstripe = true});
  return box;
}

// Draws a round plaque with an icon on it.
void drawMedallion(Canvas& canvas, Rect area, Surfacing face, const std::string& icon, double iconShare) {
  const Rect box = drawPill(canvas, area.inset(0.1, 0), face);
  const double side = box.height * iconShare;
  embossIcon(canvas, icon, Rect::around(box.at(0.5, 0.51), side, side), Metal::Ivory);
}

// button [face=emerald]: the main choice of a screen.
void paintButton(Canvas& canvas, const Frame& frame) {
  const Rect box = drawCartouche(canvas, frame.bounds(), faceOf(frame, "emerald"));
  const double rim = rimFor(frame.bounds());
  const Setting setting{.typeface = {.leading = 1}, .maxSize = frame.number("size", box.height * 0.49)};
  const Lettering lettering = fitLettering(frame, box.inset(4.6 * rim, 2.8 * rim), setting);
  emboss(canvas, lettering, Metal::Ivory);

  // Studs fill the ends of a button that is wide for its words.
  const double stud = box.height * 0.17;
  const double fromEnd = 4 * rim + stud / 2;
  if (lettering.outline.bounds().x - box.x < fromEnd + 1.6 * stud) return;
  const double y = box.centre().y;
  const Path studs = lozenge({box.x + fromEnd, y}, stud, stud).add(lozenge({box.right() - fromEnd, y}, stud, stud));
  emboss(canvas, canvas.silhouette(studs), sheen(Metal::Gold, studs.bounds()), rim * 0.2);
}

// pill [face=ebony] [icon=<id in icons.svg>] [height=] [size=<largest type size>]: a lesser choice.
void paintPill(Canvas& canvas, const Frame& frame) {
  const Rect box = drawPill(canvas, areaOf(frame), faceOf(frame, "ebony"));
  const double iconSide = frame.has("icon") ? box.height * 0.56 : 0;
  const double iconRoom = iconSide * 1.16;
  const Rect room =
      box.inset(box.height * (frame.has("icon") ? 0.32 : 0.45), box.height * 0.15).inset(iconRoom, 0, 0, 0);
  const Setting setting{.typeface = {.leading = 0.92}, .maxSize = frame.number("size", box.height * 0.55)};
  const Lettering lettering = fitLettering(frame, room, setting);
  emboss(canvas, lettering, Metal::Ivory);
  if (!frame.has("icon")) return;
  const Point iconCentre{lettering.outline.bounds().x - iconRoom + iconSide * 0.38, box.at(0, 0.52).y};
  embossIcon(canvas, frame.option("icon"), Rect::around(iconCentre, iconSide, iconSide), Metal::Gold);
}

// medallion icon=<id in icons.svg> [face=ruby] [height=] [shift=<to the right>]
void paintMedallion(Canvas& canvas, const Frame& frame) {
  const Rect area = areaOf(frame).moved(frame.number("shift", 0), 0);
  drawMedallion(canvas, Rect::around(area.centre(), area.height, area.height), faceOf(frame, "ruby"),
                frame.option("icon"), 0.56);
}

// item icon=<id in icons.svg> [face=emerald]: a medallion with words beside it.
void paintItem(Canvas& canvas, const Frame& frame) {
  const Rect all = frame.bounds();
  const double side = all.height * 0.94;
  drawMedallion(canvas, Rect::around({side / 2, all.centre().y}, side, side), faceOf(frame, "emerald"),
                frame.option("icon"), 0.62);
  const Rect room = all.inset(side * 1.13, 0, frame.zoom(), 0);
  emboss(canvas, fitLettering(frame, room, {.align = Align::Left}), Metal::Ivory);
}

// switch icon=<id in icons.svg> [on] [height=]: a knob that slides along a track, uncovering the words.
void paintSwitch(Canvas& canvas, const Frame& frame) {
  const bool on = frame.has("on");
  const Rect area = areaOf(frame);
  const double side = area.height;
  const Rect track = drawPill(canvas, area.inset(side * 0.08), on ? Surfacing::Emerald : Surfacing::Ebony);
  const Rect knob{on ? area.right() - side : area.x, area.y, side, side};
  drawMedallion(canvas, knob, on ? Surfacing::Emerald : Surfacing::Ruby, frame.option("icon"), 0.66);
  const Rect room = track.inset(side * (on ? 0.28 : 0.96), 0, side * (on ? 0.96 : 0.28), 0);
  emboss(canvas, fitLettering(frame, room, {.maxSize = side * 0.44}), Metal::Ivory);
}

// rule: beside the tabs. It tapers at both ends, because one frame serves the left side and the right.
void paintRule(Canvas& canvas, const Frame& frame) {
  const Rect all = frame.bounds();
  const Path rule = lozenge(all.centre(), all.width * 0.84, 1.3).add(lozenge(all.centre(), 6, all.height - 0.4));
  canvas.fill(rule, sheen(Metal::Brass, all));
}

// tab [on]
void paintTab(Canvas& canvas, const Frame& frame) {
  constexpr double kRailHeight = 4;
  const bool on = frame.has("on");
  const Rect all = frame.bounds();
  const double rim = rimFor(all);
  // Neighbouring tabs overlap a little, and each goes on down behind the rail.
  const Rect shown = all.inset(all.width * 0.018, all.height * (on ? 0.02 : 0.12), all.width * 0.018, kRailHeight);
  draw(canvas, {.contour = roundedContour(shown.inset(0, 0, 0, -all.height * 0.4), all.height * 0.28),
                .face = on ? Surfacing::Emerald : Surfacing::Ebony,
                .metal = on ? Metal::Gold : Metal::Tarnished,
                .rim = rim,
                .pinstripe = on});
  const Rect rail = all.inset(0, all.height - kRailHeight, 0, 0);
  canvas.fill(Path::rectangle(rail), kOutline);
  canvas.fill(Path::rectangle(rail.inset(0, 0.6)), sheen(Metal::Brass, rail));
  const Lettering lettering =
      fitLettering(frame, shown.inset(4 * rim, 1.6 * rim, 4 * rim, 0), {.maxSize = 14 * frame.zoom()});
  emboss(canvas, lettering, on ? Metal::Ivory : Metal::Tarnished);
}

// field: the hollow that a name is typed in.
void paintField(Canvas& canvas, const Frame& frame) {
  const double rim = 1.2 * frame.zoom();
  const Contour contour = roundedContour(roomForPlaque(frame.bounds(), rim), 5 * rim);
  draw(canvas, {.contour = contour, .face = Surfacing::Ebony, .rim = rim});
  canvas.fill(contour(rim), Paint::vertical(frame.bounds(), {{0, black(0.85)}, {0.4, black(0.55)}, {1, black(0.15)}}));
}

// Draws a tile of baize with the frame's words at its foot, and returns the room above them.
Rect drawTile(Canvas& canvas, const Frame& frame, double typeSize) {
  const double rim = 1.7 * frame.zoom();
  const Rect box = roomForPlaque(frame.bounds(), rim);
  const Contour contour = notchedContour(box, 2.4 * rim);
  draw(canvas, {.contour = contour, .metal = Metal::Gold, .rim = rim, .pinstripe = true});
  const Rect inside = box.inset(3 * rim, 2.8 * rim);
  const double footHeight = typeSize * 1.3;
  const Rect foot = inside.inset(rim, inside.height - footHeight, rim, 0);
  emboss(canvas, fitLettering(frame, foot, {.maxSize = typeSize}), Metal::Ivory);
  return inside.inset(0, 0, 0, footHeight);
}

// suits shapes=<suit,suit,...>: the choice of a deck with one, two or four suits.
void paintSuits(Canvas& canvas, const Frame& frame) {
  const Rect room = drawTile(canvas, frame, 11.5 * frame.zoom());
  const auto suits = split(frame.option("shapes"), ',');
  const int columns = suits.size() > 1 ? 2 : 1;
  const int rows = suits.size() > 2 ? 2 : 1;
  const double side = std::min(room.width * 0.98 / columns, room.height * (rows == 1 ? 0.92 : 0.51));
  const Rect grid = Rect::around(room.at(0.5, 0.52), side * columns, side * rows);
  for (int i = 0; i < std::ssize(suits); ++i) {
    const int row = i / columns;
    enamelSuit(canvas, suits[i], {grid.x + i % columns * side, grid.y + row * side, side, side}, Metal::Gold);
  }
}

void drawCard(Canvas& canvas, const std::string& card, Rect box, double degrees) {
  canvas.turned(degrees, box.at(0.5, 1.2), [&] { canvas.element("pictures/parts/suits#" + card, box); });
}

// deal cards=<how many>: the stock, and the cards that one touch turns up from it.
void paintDeal(Canvas& canvas, const Frame& frame) {
  const char* const aces[] = {"ace-of-spades", "ace-of-hearts", "ace-of-clubs"};
  const Rect room = drawTile(canvas, frame, 14 * frame.zoom());
  const int count = std::clamp(static_cast<int>(frame.number("cards", 1)), 1, static_cast<int>(std::size(aces)));
  const double height = room.height * 0.9;
  const double width = height * 0.72;
  const double step = width * 0.3;
  const double span = 2.15 * width + (count - 1) * step * 1.25;
  const Rect stock{room.centre().x - span / 2, room.at(0, 0.08).y, width, height};
  for (const double depth : {0.05, 0.025, 0.0})
    drawCard(canvas, "card-back", stock.moved(-depth * width, depth * width), 0);
  for (int i = 0; i < count; ++i) {
    const double fromMiddle = i - (count - 1) / 2.0;
    drawCard(canvas, aces[count - 1 - i],
             stock.moved(1.12 * width + (count - 1) * step * 0.62 + fromMiddle * step * 0.8, 0), fromMiddle * 5);
  }
}

// salon_sign: a solitaire's button, an enamel sign that comes in from the left edge of the screen.
void paintSalonSign(Canvas& canvas, const Frame& frame) {
  const double rim = frame.bounds().height * 0.052;
  const Rect box = roomForPlaque(frame.bounds(), rim).inset(-10, 0.4, 0.4, 0.2);
  const Contour contour = [=](double inset) {
    const Rect edge = box.inset(0, inset, 1.7 * inset, inset);
    const double unit = box.height / 10;
    const Point tip = edge.at(1, 0.5);
    const double shoulder = box.right() - 5.2 * unit - inset * 0.8;
    const auto at = [&](double across, double down) {
      return Point{shoulder + across * (tip.x - shoulder), tip.y + down * edge.height / 2};
    };
    Path path;
    path.moveTo(edge.at(0, 0)).lineTo(at(0, -1)).turnTo(at(0, -0.62), at(0.32, -0.62));
    path.curveTo(at(0.66, -0.6), at(0.6, -0.14), tip).curveTo(at(0.6, 0.14), at(0.66, 0.6), at(0.32, 0.62));
    return path.turnTo(at(0, 0.62), at(0, 1)).lineTo(edge.at(0, 1)).close();
  };
  draw(canvas, {.contour = contour, .metal = Metal::Gold, .rim = rim, .pinstripe = true});
  const Path stud = lozenge({box.right() - box.height * 0.37, box.centre().y}, 2.6 * rim, 2.6 * rim);
  emboss(canvas, canvas.silhouette(stud), sheen(Metal::Gold, stud.bounds()), rim * 0.2);
}

// tavern_sign: a coin game's button, a plank with a broken end that comes in from the right edge of the screen.
void paintTavernSign(Canvas& canvas, const Frame& frame) {
  const double unit = frame.bounds().height / 32;
  const Rect box = frame.bounds().inset(unit, 1.4 * unit, -10, 2.4 * unit);
  const auto at = [&](double across, double down) { return Point{box.x + across * unit, box.at(0, down).y}; };
  const Path plank = Path::polygon({box.at(1, 0), at(3, 0), at(0.5, 0.16), at(4.5, 0.27), at(0, 0.4), at(1, 0.62),
                                    at(5, 0.7), at(1, 0.82), at(3.5, 1), box.at(1, 1)});
  canvas.shadow({.color = black(0.8), .blur = 0.6 * unit, .offset = {0, unit}}, plank);
  canvas.stroke(plank, kOutline, 1.2 * unit);
  drawFace(canvas, plank, Surfacing::Oak);
  const Mask shape = canvas.silhouette(plank);
  canvas.fill(shape.lit(0.6 * unit), rgb(0xffcf90, 0.7));
  canvas.fill(shape.shaded(0.6 * unit), black(0.5));

  const Rect strap{box.x + 7.5 * unit, box.y - 0.6 * unit, 5.5 * unit, box.height + 1.2 * unit};
  emboss(canvas, canvas.silhouette(Path::rounded(strap, unit)), sheen(Metal::Brass, strap), 0.7 * unit);
  for (const double down : {0.17, 0.5, 0.83}) drawRivet(canvas, strap.at(0.5, down), 1.3 * unit);
}

}  // namespace

Painters buttonPainters() {
  return {{"button", paintButton},
          {"pill", paintPill},
          {"medallion", paintMedallion},
          {"item", paintItem},
          {"switch", paintSwitch},
          {"rule", paintRule},
          {"tab", paintTab},
          {"field", paintField},
          {"suits", paintSuits},
          {"deal", paintDeal},
          {"salon_sign", paintSalonSign},
          {"tavern_sign", paintTavernSign}};
}

}  // namespace qd::assets
