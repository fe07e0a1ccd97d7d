#include "host/picture_sampling.h"

namespace qd {
namespace {

// Where a pixel samples a texture of this many texels, at a place given in texels from its first edge. Filtering
// stops at the edges, as a GPU's does.
TexelStep stepAt(double place, int texels) {
  const double centre = place - kHalfPixel;
  const double first = std::floor(centre);
  const int index = static_cast<int>(first);
  if (index < 0) return {0, 0, 0};
  if (index >= texels - 1) return {texels - 1, texels - 1, 0};
  return {index, index + 1, static_cast<unsigned>((centre - first) * kWhole)};
}

}  // namespace

void UprightAxis::stepsOf(int first, int count, std::vector<TexelStep>& steps) const {
  steps.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double across = std::clamp(((first + i + kHalfPixel - origin) / scale - start) / length, 0.0, 1.0);
    steps[static_cast<std::size_t>(i)] = stepAt(std::lerp(from, to, across) * texels, texels);
  }
}

Surface halve(const SDL_Surface& source) {
  Surface half(SDL_CreateRGBSurfaceWithFormat(0, (source.w + 1) / 2, (source.h + 1) / 2, 0, SDL_PIXELFORMAT_ARGB8888));
  if (!half) throwSdlError("cannot draw");
  for (int y = 0; y < half->h; ++y) {
    const Pixel* const upper = row(source, 2 * y);
    const Pixel* const lower = row(source, std::min(2 * y + 1, source.h - 1));
    Pixel* const pixels = row(*half, y);
    for (int x = 0; x < half->w; ++x) {
      const int right = std::min(2 * x + 1, source.w - 1);
      pixels[x] = blend(blend(upper[2 * x], upper[right], kWhole / 2), blend(lower[2 * x], lower[right], kWhole / 2),
                        kWhole / 2);
    }
  }
  return half;
}

SDL_Rect pixelsIn(const Box& box, const SDL_Rect& clip) {
  if (std::isnan(box.left) || std::isnan(box.top) || std::isnan(box.right) || std::isnan(box.bottom)) return {};
  // An edge far beyond the clip, or an infinite one, is taken to lie just beyond it.
  const auto first = [](double edge, int from, int length) {
    return static_cast<int>(std::ceil(std::clamp(edge, from - 1.0, from + 1.0 + length) - kHalfPixel));
  };
  const int left = first(box.left, clip.x, clip.w);
  const int top = first(box.top, clip.y, clip.h);
  const SDL_Rect covered{left, top, first(box.right, clip.x, clip.w) - left, first(box.bottom, clip.y, clip.h) - top};
  SDL_Rect area{};
  return SDL_IntersectRect(&covered, &clip, &area) == SDL_TRUE ? area : SDL_Rect{};
}

Sides Sides::of(const Box& box, const Transform& toPixels) {
  const double xScale = toPixels.xScale();
  const double yScale = toPixels.yScale();
  // From a pixel's place to the box's own space, and there to pixels from its centre along its sides.
  const Point origin = toPixels.inverse({0, 0});
  const Point perX = toPixels.inverse({1, 0}) - origin;
  const Point perY = toPixels.inverse({0, 1}) - origin;
  const Point centre = box.centre();
  return {{(origin.x - centre.x) * xScale, perX.x * xScale, perY.x * xScale},
          {(origin.y - centre.y) * yScale, perX.y * yScale, perY.y * yScale},
          box.width() / 2 * xScale,
          box.height() / 2 * yScale};
}

TexelAxis TexelAxis::of(const Plane& side, double half, double from, double to, double texels) {
  const double perPixel = (to - from) * texels / (2 * half);
  const double middle = (from + to) / 2 * texels - kHalfPixel;
  const auto low = static_cast<std::int64_t>(std::ceil((std::min(from, to) * texels - kHalfPixel) * kOne));
  const auto high = static_cast<std::int64_t>(std::floor((std::max(from, to) * texels - kHalfPixel) * kOne));
  return {{middle + side.constant * perPixel, side.perX * perPixel, side.perY * perPixel}, low, std::max(low, high)};
}

}  // namespace qd
