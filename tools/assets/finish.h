// The house style: the metals, enamels and woods that buttons, plates, signs and lettering are finished in.
#pragma once

#include <functional>
#include <string>

#include "assets/canvas.h"
#include "assets/frame.h"
#include "assets/lettering.h"

namespace qd::assets {

constexpr Color kOutline = rgb(0x241004);

enum class Metal { Gold, Brass, Ivory, Silver, Tarnished };
enum class Surfacing { Emerald, Ruby, Jet, Oak, Ebony };

// The options `metal=gold|brass|ivory|silver|tarnished` and `face=emerald|ruby|jet|oak|ebony`.
Metal metalOf(const Frame& frame, const std::string& fallback);
Surfacing faceOf(const Frame& frame, const std::string& fallback);
Paint sheen(Metal metal, Rect box);

// Raised metal with a dark outline and a shadow. `weight` is the width of the outline; the whole reaches
// `weight` beyond the shape, and twice that below it.
void emboss(Canvas& canvas, const Mask& shape, const Paint& metal, double weight);
void emboss(Canvas& canvas, const Lettering& lettering, Metal metal);
// An element of art/icons.svg, outline and shadow included, within `box`.
void embossIcon(Canvas& canvas, const std::string& icon, Rect box, Metal metal);
// The margins that embossed lettering of up to `size` needs inside `box`.
Rect roomForLettering(Rect box, double size);

// "heart", "diamond", "club" or "spade", in the shape that the cards use.
Mask suitShape(Canvas& canvas, const std::string& suit, Rect box, Fit fit = Fit::Contain);
// A suit in red or black enamel, with a rim of metal, within `box`.
void enamelSuit(Canvas& canvas, const std::string& suit, Rect box, Metal metal, Fit fit = Fit::Contain);

// The outline of a plaque, drawn `inset` inside its edge.
using Contour = std::function<Path(double inset)>;
Contour roundedContour(Rect box, double radius);
// With a quarter circle bitten out of each corner.
Contour notchedContour(Rect box, double notch);

struct Plaque {
  Contour contour;
  Surfacing face = Surfacing::Emerald;
  Metal metal = Metal::Brass;
  double rim = 1.6;
  // A fine line of gold inside the rim.
  bool pinstripe = false;
};

// A face of enamel or wood in a metal rim, with its shadow.
void draw(Canvas& canvas, const Plaque& plaque);
// The part of `box` that a plaque may fill and still have room for its shadow.
Rect roomForPlaque(Rect box, double rim);
// Enamel or wood alone.
void drawFace(Canvas& canvas, const Path& shape, Surfacing face);
void drawRivet(Canvas& canvas, Point centre, double radius);
Path lozenge(Point centre, double width, double height);

}  // namespace qd::assets
