/*
 * Builds each patch as a fan of triangles and, where its edges are soft, a ring around it that
 * fades to the edge colour. Both outlines come from addOutline() with the same number of points,
 * so point i of the inner one pairs with point count + i of the outer.
 */
#include "host/mesh.h"

#include <array>

namespace qd {
namespace {

constexpr double kHalfPixel = 0.5;

// Clockwise from the bottom right one, as the directions in which they lie from the centre.
constexpr std::array<Point, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

// Enough to keep the chords within a tenth of a pixel of the arc.
int stepsPerCorner(const Patch& patch) {
  // A radius of 25 pixels gives 10 steps of 9 degrees, whose chords stray less than 0.08 pixels
  // from the arc.
  const double radius = patch.cornerRadius * std::max(patch.toPixels.xScale(), patch.toPixels.yScale());
  return static_cast<int>(std::ceil(2 * std::sqrt(std::max(radius, 0.0))));
}

SDL_Vertex vertexAt(const Patch& patch, Point point, SDL_Color color) {
  const auto narrow = [](double x, double y) { return SDL_FPoint{static_cast<float>(x), static_cast<float>(y)}; };
  const Point pixel = patch.toPixels(point);
  // Points of the outer outline lie beyond the box; the clamp keeps them from reaching texels
  // outside the patch's part.
  const double across = std::clamp((point.x - patch.box.left) / patch.box.width(), 0.0, 1.0);
  const double down = std::clamp((point.y - patch.box.top) / patch.box.height(), 0.0, 1.0);
  const Box& texels = patch.texels;
  return {narrow(pixel.x, pixel.y), color,
          narrow(std::lerp(texels.left, texels.right, across), std::lerp(texels.top, texels.bottom, down))};
}

}  // namespace

void Mesh::draw(SDL_Renderer& renderer, SDL_Texture* texture, const Patch& patch) {
  vertices_.clear();
  indices_.clear();
  const bool isSoft = patch.cornerRadius > 0 || !isUpright(patch.toPixels);

  addOutline(patch, isSoft ? -kHalfPixel : 0, patch.color);
  const auto count = static_cast<int>(vertices_.size());
  // A fan from point 0 fills the outline because it is convex.
  for (int i = 2; i < count; ++i) indices_.insert(indices_.end(), {0, i - 1, i});

  if (isSoft) {
    addOutline(patch, kHalfPixel, patch.edgeColor);
    for (int i = 0; i < count; ++i) {
      const int next = (i + 1) % count;
      // The ring closes through the remainder: with 4 points, the last pair is 3, 7, 4 and 3, 4,
      // 0.
      indices_.insert(indices_.end(), {i, count + i, count + next, i, count + next, next});
    }
  }
  SDL_RenderGeometry(&renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void Mesh::addOutline(const Patch& patch, double outsetPixels, SDL_Color color) {
  const Point half{patch.box.width() / 2, patch.box.height() / 2};
  const double radius = patch.cornerRadius;
  // The lower limit stops an inset at the box's centre, where a box thinner than a pixel would
  // otherwise turn inside out.
  const Point reach{std::max(radius + outsetPixels / patch.toPixels.xScale(), radius - half.x),
                    std::max(radius + outsetPixels / patch.toPixels.yScale(), radius - half.y)};
  const int steps = stepsPerCorner(patch);
  double startAngle = 0;
  for (const Point corner : kCorners) {
    const Point pivot = patch.box.centre() + Point{corner.x * (half.x - radius), corner.y * (half.y - radius)};
    for (int step = 0; step <= steps; ++step) {
      // Angles grow clockwise, as y points down, in step with kCorners. A square corner has no
      // steps, and its single point goes out diagonally.
      const double angle = steps == 0 ? 0 : radians(startAngle + 90.0 * step / steps);
      const Point outwards = steps == 0 ? corner : Point{std::cos(angle), std::sin(angle)};
      vertices_.push_back(vertexAt(patch, pivot + Point{outwards.x * reach.x, outwards.y * reach.y}, color));
    }
    startAngle += 90;
  }
}

}  // namespace qd
