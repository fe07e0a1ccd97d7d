/*
 * Builds raised and enamelled artwork by painting layers on a canvas from back to front, so the
 * order of the calls is part of the result. Metals and surfacings become gradients, which are
 * stretched over a box the caller picks. Raised shapes go as masks through the first emboss, while
 * a plaque asks one contour for outlines at several insets. The functions that reserve room repeat
 * the proportions used for drawing and have to change together with them.
 */
#include "assets/finish.h"

#include <cmath>
#include <random>

namespace qd::assets {
namespace {

// The outline of embossed lettering, in type sizes.
constexpr double kLetterWeight = 0.042;
constexpr double kThinnestWeight = 0.5;
// A dark outline makes strokes look thinner than they are; this much, in type sizes, is added back.
constexpr double kFattening = 0.02;

// The floor takes over below a size of about 12: size 10 gives 0.42, raised to 0.5, while size 20
// gives 0.84.
double letterWeight(double size) { return std::max(kThinnestWeight, size * kLetterWeight); }

Gradient gradientOf(Metal metal) {
  switch (metal) {
    case Metal::Gold: return {{0, rgb(0xfff7cf)}, {0.38, rgb(0xffdc66)}, {0.62, rgb(0xffb505)}, {1, rgb(0xdd8a10)}};
    case Metal::Brass:
      return {
          {0, rgb(0xfdeba8)}, {0.25, rgb(0xe2b44e)}, {0.6, rgb(0xa8731f)}, {0.85, rgb(0xd2a244)}, {1, rgb(0x9a661c)}};
    case Metal::Ivory: return {{0, rgb(0xfffdf2)}, {0.5, rgb(0xfeeac1)}, {1, rgb(0xfdd995)}};
    case Metal::Silver: return {{0, rgb(0xffffff)}, {0.55, rgb(0xd5deee)}, {1, rgb(0x93a2c2)}};
    case Metal::Tarnished: return {{0, rgb(0xc9ad7c)}, {0.6, rgb(0x9a7a48)}, {1, rgb(0x866638)}};
  }
  return {};
}

Gradient gradientOf(Surfacing face) {
  switch (face) {
    case Surfacing::Emerald: return {{0, rgb(0x129456)}, {0.5, rgb(0x09673c)}, {1, rgb(0x074229)}};
    case Surfacing::Ruby: return {{0, rgb(0xe23a30)}, {0.5, rgb(0xb3171e)}, {1, rgb(0x700a14)}};
    case Surfacing::Jet: return {{0, rgb(0x3c3a4c)}, {0.5, rgb(0x1b1a26)}, {1, rgb(0x09080e)}};
    case Surfacing::Oak: return {{0, rgb(0x955628)}, {0.5, rgb(0x6f3a18)}, {1, rgb(0x48220d)}};
    case Surfacing::Ebony: return {{0, rgb(0x43261a)}, {0.5, rgb(0x2a150d)}, {1, rgb(0x190b07)}};
  }
  return {};
}

// Long wavering fibres along the longer side. The same box always gets the same grain.
void drawGrain(Canvas& canvas, Rect box, double strength) {
  // The seed is the area cut to a whole number, and one generator serves the whole drawing, so an
  // added or moved call to `between` changes all the grain after it.
  std::minstd_rand random(static_cast<unsigned>(box.width * box.height));
  const auto between = [&](double low, double high) { return low + (high - low) * random() / std::minstd_rand::max(); };
  const bool upright = box.height > 2 * box.width;
  // Only a box more than twice as high as it is wide gets upright grain. Its fibres are laid out
  // in a lying box about the same centre and turned a quarter when stroked, so the loops deal with
  // one direction only.
  const Rect along = upright ? Rect::around(box.centre(), box.height, box.width) : box;
  for (double y = along.y; y < along.bottom(); y += between(0.5, 1.5)) {
    Path fibre;
    fibre.moveTo({along.x, y});
    for (double x = along.x; x < along.right();) {
      const double length = between(25, 60);
      const double sway = between(-1.1, 1.1);
      // Both control points are shifted by the same sway, so a fibre bows to one side by at most
      // about 0.8 and comes back to its own height. The last curve can overshoot the end by up to
      // 60, which the clip in drawFace cuts off.
      fibre.curveTo({x + length / 3, y + sway}, {x + 2 * length / 3, y + sway}, {x + length, y});
      x += length;
    }
    const bool dark = between(0, 1) < 0.7;
    const Color color = dark ? rgb(0x1c0a02, strength * between(0.3, 1)) : rgb(0xffc080, strength * between(0.1, 0.45));
    canvas.stroke(fibre.turned(upright ? 90 : 0, box.centre()), color, between(0.2, 0.7));
  }
}

void drawRelief(Canvas& canvas, const Mask& shape, double bevel) {
  canvas.fill(shape.lit(bevel), rgb(0xfffdee, 0.8));
  canvas.fill(shape.shaded(bevel), rgb(0x5c2c04, 0.6));
}

}  // namespace

Metal metalOf(const Frame& frame, const std::string& fallback) {
  using enum Metal;
  return frame.choice<Metal>(
      "metal", fallback,
      {{"gold", Gold}, {"brass", Brass}, {"ivory", Ivory}, {"silver", Silver}, {"tarnished", Tarnished}});
}

Surfacing faceOf(const Frame& frame, const std::string& fallback) {
  using enum Surfacing;
  return frame.choice<Surfacing>("face", fallback,
                                 {{"emerald", Emerald}, {"ruby", Ruby}, {"jet", Jet}, {"oak", Oak}, {"ebony", Ebony}});
}

Paint sheen(Metal metal, Rect box) { return Paint::vertical(box, gradientOf(metal)); }

// Shadow, outline and metal are stacked in that order, each hiding the middle of the one beneath,
// so only the grown border of the outline stays visible. Lettering gets its bevel from a size of
// about 17, where its weight reaches 0.7.
void emboss(Canvas& canvas, const Mask& shape, const Paint& metal, double weight) {
  const Mask outlined = shape.grown(weight);
  canvas.fill(outlined.blurred(weight * 0.35), black(0.6), {0, weight * 0.7});
  canvas.fill(outlined, kOutline);
  canvas.fill(shape, metal);
  // Below this a bevel only muddies the shape.
  constexpr double kLightestBevelled = 0.7;
  if (weight >= kLightestBevelled) drawRelief(canvas, shape, weight * 0.45);
}

void emboss(Canvas& canvas, const Lettering& lettering, Metal metal) {
  for (const Lettering::Line& line : lettering.lines) {
    // Fill and stroke go into one silhouette so that the thickened letter is embossed as a single
    // shape. Black matters only as coverage here.
    const Mask shape = canvas.silhouette([&] {
      canvas.fill(line.outline, black());
      canvas.stroke(line.outline, black(), lettering.size * kFattening);
    });
    emboss(canvas, shape, sheen(metal, line.capitals), letterWeight(lettering.size));
  }
}

void embossIcon(Canvas& canvas, const std::string& icon, Rect box, Metal metal) {
  const double weight = std::max(kThinnestWeight, box.shortSide() * 0.045);
  // Leaves most room at the bottom, where the shadow falls. A short side of 20 gives a weight of
  // 0.9 and margins of 1.17 at the sides, 0.9 above and 1.8 below.
  const Rect inner = box.inset(1.3 * weight, weight, 1.3 * weight, 2 * weight);
  emboss(canvas, canvas.silhouette([&] { canvas.element("icons#" + icon, inner); }), sheen(metal, inner), weight);
}

Rect roomForLettering(Rect box, double size) {
  const double weight = letterWeight(size);
  // The first inset is for the half of the fattening stroke that lies outside the letter, the
  // second for outline and shadow.
  return box.inset(size * kFattening / 2).inset(1.2 * weight, weight, 1.2 * weight, 1.7 * weight);
}

Mask suitShape(Canvas& canvas, const std::string& suit, Rect box, Fit fit) {
  return canvas.silhouette([&] { canvas.element("cards/materials#" + suit, box, fit); });
}

void enamelSuit(Canvas& canvas, const std::string& suit, Rect box, Metal metal, Fit fit) {
  const double rim = 0.4 + box.shortSide() * 0.028;
  const double weight = std::min(rim * 0.45, 0.8);
  // The rim grows outwards from the enamel, so the enamel has to start further in by the rim as
  // well as by the outline. With a short side of 40 the rim is 1.52 and the weight 0.68, an inset
  // of about 2.4.
  const Rect inner = box.inset(rim + 1.3 * weight).inset(0, 0, 0, weight);
  const Mask shape = suitShape(canvas, suit, inner, fit);
  emboss(canvas, shape.grown(rim), sheen(metal, box), weight);
  const bool red = suit == "heart" || suit == "diamond";
  // The negative inset runs the gradient 30% past the bottom, so the enamel ends about 77% of the
  // way through it and never reaches the darkest stop.
  canvas.fill(shape, Paint::vertical(inner.inset(0, 0, 0, -0.3 * inner.height),
                                     gradientOf(red ? Surfacing::Ruby : Surfacing::Jet)));
  canvas.fill(shape.lit(inner.width * 0.06), white(0.3));
  canvas.fill(shape.shaded(inner.width * 0.06), black(0.45));
}

Contour roundedContour(Rect box, double radius) {
  // The radius shrinks with the inset to keep the corners concentric: radius 4 at inset 1.6
  // becomes 2.4. Box and radius are captured by value because the contour outlives this call.
  return [=](double inset) { return Path::rounded(box.inset(inset), std::max(radius - inset, 0.3)); };
}

Contour notchedContour(Rect box, double notch) {
  return [=](double inset) {
    const Rect edge = box.inset(inset);
    // The corners of `core` shape the bites. A notch of 5 at inset 2 is cut 5.2 deep, a little
    // deeper than at the edge.
    const Rect core = edge.inset(notch + inset * 0.1);
    Path path;
    path.moveTo({core.x, edge.y});
    path.lineTo({core.right(), edge.y}).turnTo(core.at(1, 0), {edge.right(), core.y});
    path.lineTo({edge.right(), core.bottom()}).turnTo(core.at(1, 1), {core.right(), edge.bottom()});
    path.lineTo({core.x, edge.bottom()}).turnTo(core.at(0, 1), {edge.x, core.bottom()});
    path.lineTo({edge.x, core.y}).turnTo(core.at(0, 0), {core.x, edge.y});
    return path.close();
  };
}

// The contour has no default and must be set, as calling an empty one throws.
void draw(Canvas& canvas, const Plaque& plaque) {
  const double rim = plaque.rim;
  const Path edge = plaque.contour(0);
  const Path face = plaque.contour(rim);
  canvas.shadow({.color = black(0.7), .blur = rim * 0.3, .offset = {0, rim * 0.45}}, edge);
  canvas.stroke(edge, kOutline, rim * 0.5);
  canvas.fill(edge, sheen(plaque.metal, edge.bounds()));
  // A stroke one rim wide along the middle of the rim covers exactly the band from the edge to the
  // face, so the relief follows both of its sides.
  drawRelief(canvas, canvas.silhouette([&] { canvas.stroke(plaque.contour(rim / 2), black(), rim); }), rim * 0.22);
  drawFace(canvas, face, plaque.face);
  canvas.stroke(face, rgb(0x140802, 0.85), rim * 0.3);
  if (plaque.pinstripe) canvas.stroke(plaque.contour(rim * 2), rgb(0xffd97a, 0.45), rim * 0.25);
}

Rect roomForPlaque(Rect box, double rim) { return box.inset(0.6 * rim, 0.35 * rim, 0.6 * rim, rim); }

void drawFace(Canvas& canvas, const Path& shape, Surfacing face) {
  const Rect box = shape.bounds();
  const bool wood = face == Surfacing::Oak || face == Surfacing::Ebony;
  const Mask mask = canvas.silhouette(shape);
  // Blurring the inverse lets darkness seep in from the outline. The clip below keeps the part
  // outside the shape from being painted.
  const Mask innerShadow = mask.inverted().blurred(std::min(box.shortSide() * 0.07, 3.0));
  canvas.fill(shape, Paint::vertical(box, gradientOf(face)));
  canvas.clipped(shape, [&] {
    if (wood) drawGrain(canvas, box, face == Surfacing::Oak ? 0.32 : 0.2);
    // The glow is centred near the top and fades out about 65% of the way down.
    const Rect pool = Rect::around(box.at(0.5, 0.08), box.width * 1.05, box.height * 1.15);
    canvas.fill(shape, Paint::radial(pool, {{0, rgb(0xfff4c8, wood ? 0.1 : 0.17)}, {1, rgb(0xfff4c8, 0)}}));
    canvas.fill(innerShadow, black(0.55));
  });
}

void drawRivet(Canvas& canvas, Point centre, double radius) {
  // The light's centre lies half a radius up and to the left and its gradient is 1.5 radii long,
  // so the darkest stop falls exactly on the far edge of the rivet.
  const Rect light = Rect::around({centre.x - radius * 0.3, centre.y - radius * 0.4}, radius * 3, radius * 3);
  canvas.fill(Path::circle({centre.x, centre.y + radius * 0.25}, radius * 1.2), black(0.55));
  canvas.fill(Path::circle(centre, radius),
              Paint::radial(light, {{0, rgb(0xfff6cf)}, {0.4, rgb(0xd9a63e)}, {1, rgb(0x57330a)}}));
}

Path lozenge(Point centre, double width, double height) {
  const Rect box = Rect::around(centre, width, height);
  return Path::polygon({box.at(0.5, 0), box.at(1, 0.5), box.at(0.5, 1), box.at(0, 0.5)});
}

}  // namespace qd::assets
