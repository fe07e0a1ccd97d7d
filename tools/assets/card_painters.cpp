// The faces and backs of both decks.

#include "assets/lettering.h"
#include "assets/painters.h"

namespace qd::assets {
namespace {

void paintStock(Canvas& canvas, const Frame& frame, Color color) {
  const Path shape = Path::rounded(frame.bounds().inset(0.75), 3.5);
  canvas.fill(shape, color);
  canvas.stroke(shape, rgb(0x6b5a40), 0.5);
}

// face deck=k|p rank=<code> suit=<code>; the words are the index.
void paintFace(Canvas& canvas, const Frame& frame) {
  const std::map<std::string, std::string> signs{{"b", "♦"}, {"ch", "♥"}, {"k", "♣"}, {"p", "♠"}};
  const std::string& suit = frame.option("suit");
  const Color ink = suit == "b" || suit == "ch" ? rgb(0xc01820) : rgb(0x181418);
  paintStock(canvas, frame, rgb(0xfaf4e4));
  canvas.fill(fitLettering(frame.words, {3, 3, 15, 12}, {}).outline, ink);
  const Rect small = frame.option("deck") == "k" ? Rect{19, 3, 12, 12} : Rect{4, 18, 12, 12};
  for (const Rect box : {small, Rect::around(frame.bounds().at(0.5, 0.6), 30, 30)}) {
    canvas.fill(fitLettering(signs.at(suit), box, {}).outline, ink);
  }
}

void paintBack(Canvas& canvas, const Frame& frame) { paintStock(canvas, frame, frame.color("color", black())); }

}  // namespace

Painters cardPainters() { return {{"face", paintFace}, {"back", paintBack}}; }

}  // namespace qd::assets
