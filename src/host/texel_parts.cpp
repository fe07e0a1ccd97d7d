/*
 * Scans the processor's copy of a picture for the parts that drawing can treat specially: texels
 * that are opaque, all one value or not clear, and how sharply neighbours differ. The scans take a
 * region in whole texels; texelParts first derives it from a patch's fractional one. Results are
 * kept in the bitmap's mutable maps, so each region is scanned once, and they hold only while its
 * pixels stay unchanged. isSmooth builds on texelParts and so fills the same map.
 */
#include "host/texel_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "host/pixel_arithmetic.h"

namespace qd {
namespace {

// The region less the same margin on every side, the widest whose texels all pass; empty if there is none. Inwards
// ring by ring, until one passes whole; then all within it must.
template <typename Passes>
SDL_Rect partWhere(const SDL_Surface& source, const SDL_Rect& region, const Passes& passes) {
  // Rows are read straight from memory, so a region reaching past the surface is cut down first.
  const SDL_Rect whole{0, 0, source.w, source.h};
  SDL_Rect part{};
  SDL_IntersectRect(&region, &whole, &part);
  const auto isRowPassing = [&](int y, int from, int to) {
    return std::all_of(row(source, y) + from, row(source, y) + to, passes);
  };
  const auto isRingPassing = [&] {
    const int right = part.x + part.w - 1;
    for (int y = part.y + 1; y < part.y + part.h - 1; ++y) {
      if (!passes(row(source, y)[part.x]) || !passes(row(source, y)[right])) return false;
    }
    return isRowPassing(part.y, part.x, part.x + part.w) && isRowPassing(part.y + part.h - 1, part.x, part.x + part.w);
  };
  while (part.w > 2 && part.h > 2 && !isRingPassing()) part = {part.x + 1, part.y + 1, part.w - 2, part.h - 2};
  // The loop has tested only rings, so the inside is still unknown. One failing texel in the
  // middle of a passing ring gives an empty result, not a smaller part.
  for (int y = part.y; y < part.y + part.h; ++y) {
    if (!isRowPassing(y, part.x, part.x + part.w)) return {};
  }
  // Two texels or fewer across count as nothing: a 6 by 6 region whose two outer rings fail
  // shrinks to 4, then 2, and comes back empty.
  return part.w <= 2 || part.h <= 2 ? SDL_Rect{} : part;
}

// The smallest box that holds every texel of the region that is not clear; empty if there is none.
SDL_Rect inkedPart(const SDL_Surface& source, const SDL_Rect& region) {
  // The box starts inside out, so the first inked row sets every side, and left stays beyond right
  // if none is found. The region must already lie within the surface, as nothing is clipped here.
  int left = region.x + region.w;
  int right = region.x;
  int top = region.y + region.h;
  int bottom = region.y;
  for (int y = region.y; y < region.y + region.h; ++y) {
    const Pixel* const texels = row(source, y);
    const auto isInked = [](Pixel texel) { return texel != 0; };
    const Pixel* const first = std::find_if(texels + region.x, texels + region.x + region.w, isInked);
    if (first == texels + region.x + region.w) continue;
    const auto last = std::find_if(std::make_reverse_iterator(texels + region.x + region.w),
                                   std::make_reverse_iterator(first), isInked);
    left = std::min(left, static_cast<int>(first - texels));
    // The base of a reverse iterator is one past its texel, so right is exclusive: ink at 3 and 6
    // gives left 3, right 7 and width 4.
    right = std::max(right, static_cast<int>(last.base() - texels));
    top = std::min(top, y);
    bottom = y + 1;
  }
  return left < right ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

// The largest step of a channel between two neighbouring texels of the region, taking those beyond it to be clear.
int steepestStep(const SDL_Surface& source, const SDL_Rect& region) {
  const auto texel = [&](int x, int y) {
    const bool isWithin = x >= region.x && x < region.x + region.w && y >= region.y && y < region.y + region.h;
    return isWithin ? row(source, y)[x] : Pixel{0};
  };
  const auto step = [](Pixel a, Pixel b) {
    int steepest = 0;
    for (int channel = 0; channel < 32; channel += 8) {
      steepest =
          std::max(steepest, std::abs(static_cast<int>(a >> channel & 0xFF) - static_cast<int>(b >> channel & 0xFF)));
    }
    return steepest;
  };
  int steepest = 0;
  // Starting one texel before the region lets the comparisons rightwards and downwards take in all
  // four borders. An opaque texel at the border already gives 255, the most possible, which ends
  // the scan after that row.
  for (int y = region.y - 1; y < region.y + region.h && steepest < 0xFF; ++y) {
    for (int x = region.x - 1; x < region.x + region.w; ++x) {
      steepest = std::max({steepest, step(texel(x, y), texel(x + 1, y)), step(texel(x, y), texel(x, y + 1))});
    }
  }
  return steepest;
}

}  // namespace

SDL_Rect opaquePartOf(const Bitmap& bitmap, const SDL_Rect& region) {
  const SDL_Surface* const source = bitmap.pixels.get();
  if (!source) return {};
  const std::array key{region.x, region.y, region.w, region.h};
  if (const auto known = bitmap.opaqueParts.find(key); known != bitmap.opaqueParts.end()) return known->second;
  const SDL_Rect part = partWhere(*source, region, [](Pixel texel) { return texel >> 24 == 0xFF; });
  // Empty results are kept too, so a fruitless scan is not repeated.
  bitmap.opaqueParts.emplace(key, part);
  return part;
}

// Texels are fractions of the bitmap's size and may run backwards. They are rounded outwards:
// 0.105 to 0.295 of 100 texels becomes 10 to 30.
Bitmap::TexelParts texelParts(const Bitmap& bitmap, const SDL_Surface& source, const Box& texels) {
  const bool isHalf = &source != bitmap.pixels.get();
  const auto first = [](double a, double b, int size) {
    return std::clamp(static_cast<int>(std::floor(std::min(a, b) * size)), 0, size);
  };
  const auto last = [](double a, double b, int size) {
    return std::clamp(static_cast<int>(std::ceil(std::max(a, b) * size)), 0, size);
  };
  const int left = first(texels.left, texels.right, source.w);
  const int top = first(texels.top, texels.bottom, source.h);
  const SDL_Rect region{left, top, last(texels.left, texels.right, source.w) - left,
                        last(texels.top, texels.bottom, source.h) - top};
  // Both sizes of the picture share this map, and equal numbers mean different texels in each.
  const std::array key{region.x, region.y, region.w, region.h, isHalf ? 1 : 0};
  if (const auto known = bitmap.texelParts.find(key); known != bitmap.texelParts.end()) return known->second;
  const SDL_Rect whole{0, 0, source.w, source.h};
  Bitmap::TexelParts parts{.inked = whole};
  if (region.w > 0 && region.h > 0) {
    // Shrinking evenly keeps the middle texel inside any part that is returned, so no other value
    // could fill it.
    const Pixel texel = row(source, region.y + region.h / 2)[region.x + region.w / 2];
    parts.flatTexel = texel;
    parts.flat = partWhere(source, region, [texel](Pixel each) { return each == texel; });
    // Filtering at the patch's edges may read a texel beyond its part.
    const SDL_Rect grown{region.x - 1, region.y - 1, region.w + 2, region.h + 2};
    SDL_Rect read{};
    SDL_IntersectRect(&grown, &whole, &read);
    parts.inked = inkedPart(source, read);
    parts.steepest = steepestStep(source, region);
  }
  bitmap.texelParts.emplace(key, parts);
  return parts;
}

// Whether a channel changes by at most 8 from one drawn pixel to the next. At two texels to a
// pixel a steepest step of 4 passes and 5 does not. The patch's box and scales must not be zero,
// since they divide.
bool isSmooth(const Bitmap& bitmap, const SDL_Surface& source, const Patch& patch) {
  constexpr double kUnseenSteps = 8;
  const Box& texels = patch.texels;
  const double texelsPerPixel =
      std::max(std::abs(texels.width()) * source.w / (patch.box.width() * patch.toPixels.xScale()),
               std::abs(texels.height()) * source.h / (patch.box.height() * patch.toPixels.yScale()));
  return texelParts(bitmap, source, texels).steepest * texelsPerPixel <= kUnseenSteps;
}

}  // namespace qd
