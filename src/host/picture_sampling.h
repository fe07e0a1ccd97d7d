// How a transform lays a picture on the processor's pixels: which pixels a box covers, and where each of them samples
// the picture's texels, upright as steps for each column and row, or turned as places that step along a row in fixed
// point; with the columns of a row that read only texels within a part, for the shortcuts that such parts allow.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/pixel_arithmetic.h"
#include "host/target.h"

namespace qd {

constexpr double kHalfPixel = 0.5;

// A texel's place and its share of the next one, for a column or a row of pixels.
struct TexelStep {
  int first = 0;
  int second = 0;
  unsigned share = 0;  // of 256
};

// How an upright patch lies along one of its axes: its box runs from |start| for |length| in its own space, which the
// transform takes to pixels as origin + place * scale, and shows the part from..to of a texture that many texels long,
// in fractions of it.
struct UprightAxis {
  double origin = 0;
  double scale = 1;
  double start = 0;
  double length = 1;
  double from = 0;
  double to = 1;
  int texels = 1;

  // Where each of |count| pixels from |first| on samples the texture.
  void stepsOf(int first, int count, std::vector<TexelStep>& steps) const;
};

// Each pixel the mean of four.
Surface halve(const SDL_Surface& source);

// The pixels whose centres lie within the box, as far as they lie within the clip; none if an edge is not a number.
SDL_Rect pixelsIn(const Box& box, const SDL_Rect& clip);

// An affine function of a pixel's place.
struct Plane {
  double constant = 0;
  double perX = 0;
  double perY = 0;

  double operator()(double x, double y) const { return constant + perX * x + perY * y; }
};

// Where |plane| < limit along a row, as a range of pixel centres; empty when first > last.
inline std::pair<double, double> rangeWithin(const Plane& plane, double y, double limit) {
  const double atZero = plane.constant + plane.perY * y;
  if (std::abs(plane.perX) < 1e-12) {
    return std::abs(atZero) < limit ? std::pair{-1e9, 1e9} : std::pair{1.0, 0.0};
  }
  const double a = (-limit - atZero) / plane.perX;
  const double b = (limit - atZero) / plane.perX;
  return {std::min(a, b), std::max(a, b)};
}

// The pixels of a row whose centres lie where |plane| < limit, as a range of columns.
inline std::pair<double, double> columnsWithin(const Plane& plane, double y, double limit) {
  const auto [first, last] = rangeWithin(plane, y, limit);
  return {std::ceil(first - kHalfPixel), std::floor(last - kHalfPixel) + 1};
}

inline std::pair<double, double> overlap(std::pair<double, double> a, std::pair<double, double> b) {
  return {std::max(a.first, b.first), std::min(a.second, b.second)};
}

inline bool isEmpty(std::pair<double, double> columns) { return columns.first >= columns.second; }

// Inside by a little more than half a pixel, a pixel is covered whole however the sums round.
constexpr double kInside = kHalfPixel + 1.0 / 64;

// A box as the pixels see it: the distances of a pixel's centre from its middle, in pixels along each of its sides.
struct Sides {
  Plane along;
  Plane athwart;
  double halfWidth = 0;
  double halfHeight = 0;

  static Sides of(const Box& box, const Transform& toPixels);
};

// Places in a texture in 1/65536 of a texel: fine enough that steps taken across a whole screen stray by less than a
// thirtieth of a texel.
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;

inline std::int64_t toFixed(double texels) { return std::llround(texels * kOne); }

// One of a texture's axes, as the pixels of a patch cross it.
struct TexelAxis {
  Plane place;  // in texels from the texture's edge, less half a texel
  // Filtering stops at the edges of the patch's part of the texture, as a GPU's stops at the texture's.
  std::int64_t low = 0;
  std::int64_t high = 0;

  // The part from..to of a texture this many texels long, in fractions of it, stretched over a side that reaches
  // |half| pixels either way from the centre along |side|.
  static TexelAxis of(const Plane& side, double half, double from, double to, double texels);
};

// The share of the next texel, of 256.
[[gnu::always_inline]] inline unsigned shareOf(std::int64_t place) {
  return static_cast<unsigned>(place >> (kFractionBits - 8)) & 0xFF;
}

inline std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
  const std::int64_t quotient = a / b;
  return a % b != 0 && (a < 0) != (b < 0) ? quotient - 1 : quotient;
}

inline std::int64_t ceilDivide(std::int64_t a, std::int64_t b) { return -floorDivide(-a, b); }

// The columns within first..last + 1 where start + x * step lies within low..high, as first and last + 1.
inline std::pair<int, int> columnsWhere(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high,
                                        int first, int last) {
  if (step == 0) return start >= low && start <= high ? std::pair{first, last} : std::pair{first, first};
  const std::int64_t from = step > 0 ? ceilDivide(low - start, step) : ceilDivide(high - start, step);
  const std::int64_t to = (step > 0 ? floorDivide(high - start, step) : floorDivide(low - start, step)) + 1;
  const auto within = [first, last](std::int64_t x) {
    return static_cast<int>(std::clamp<std::int64_t>(x, first, last));
  };
  return {within(from), std::max(within(from), within(to))};
}

// What a patch with no texture shows, before its colour.
struct White {
  Pixel operator()(int /*x*/) const { return 0xFFFFFFFF; }

  template <typename Tinted>
  void each(int first, int last, Pixel* into, const Tinted& tinted) const {
    std::fill(into, into + (last - first), tinted(Pixel{0xFFFFFFFF}));
  }
};

// Reads a texture between its four nearest texels.
class Sampler {
 public:
  Sampler(const SDL_Surface& source, const TexelAxis& across, const TexelAxis& down, const Bitmap::TexelParts& parts)
      : pixels_(static_cast<const Uint8*>(source.pixels)),
        pitch_(source.pitch),
        lastX_(source.w - 1),
        lastY_(source.h - 1),
        across_(across),
        down_(down),
        parts_(parts) {}

  // The texels along a row of pixels, each found from the row's first pixel in whole steps, so that it is the same
  // wherever drawing starts.
  class Row {
   public:
    Row(const Sampler& sampler, double y)
        : sampler_(sampler),
          across_(toFixed(sampler.across_.place(kHalfPixel, y))),
          down_(toFixed(sampler.down_.place(kHalfPixel, y))),
          acrossStep_(toFixed(sampler.across_.place.perX)),
          downStep_(toFixed(sampler.down_.place.perX)) {}

    [[gnu::always_inline]] inline Pixel operator()(int x) const {
      const TexelAxis& across = sampler_.across_;
      const TexelAxis& down = sampler_.down_;
      return sampler_.at(std::min(std::max(across_ + x * acrossStep_, across.low), across.high),
                         std::min(std::max(down_ + x * downStep_, down.low), down.high));
    }

    // Puts the texels of the columns from first to last + 1, each as |tinted| makes it, one after the other |into|.
    // Where all four texels lie within the texture and the patch's part of it, as they do away from the edges, no
    // place needs clamping; where they lie within its flat part, they make its texel, and where none lies within its
    // inked part, a clear one.
    template <typename Tinted>
    [[gnu::always_inline]] inline void each(int first, int last, Pixel* into, const Tinted& tinted) const {
      const Sampler& sampler = sampler_;
      const auto put = [into, first, &tinted](int x, Pixel texel) { into[x - first] = tinted(texel); };
      const auto putRun = [into, first, &tinted](int from, int to, Pixel texel) {
        std::fill(into + (from - first), into + (to - first), tinted(texel));
      };
      const auto where = [](std::pair<int, int> across, std::pair<int, int> down) {
        const int from = std::max(across.first, down.first);
        return std::pair{from, std::max(from, std::min(across.second, down.second))};
      };
      const auto within = [&](std::int64_t low, std::int64_t high, std::int64_t lowDown, std::int64_t highDown) {
        return where(columnsWhere(across_, acrossStep_, low, high, first, last),
                     columnsWhere(down_, downStep_, lowDown, highDown, first, last));
      };
      // Where the first of the two texels read along each axis lies within first..last + 1 of that axis.
      const auto readingWithin = [&](int firstAcross, int lastAcross, int firstDown, int lastDown) {
        return within(std::int64_t{firstAcross} << kFractionBits, (std::int64_t{lastAcross + 1} << kFractionBits) - 1,
                      std::int64_t{firstDown} << kFractionBits, (std::int64_t{lastDown + 1} << kFractionBits) - 1);
      };
      const TexelAxis& acrossAxis = sampler.across_;
      const TexelAxis& downAxis = sampler.down_;
      const auto [freeFrom, freeTo] =
          within(std::max<std::int64_t>(acrossAxis.low, 0),
                 std::min(acrossAxis.high, (std::int64_t{sampler.lastX_} << kFractionBits) - 1),
                 std::max<std::int64_t>(downAxis.low, 0),
                 std::min(downAxis.high, (std::int64_t{sampler.lastY_} << kFractionBits) - 1));
      const auto inside = [](std::pair<int, int> columns, std::pair<int, int> outer) {
        const int from = std::clamp(columns.first, outer.first, outer.second);
        return std::pair{from, std::clamp(columns.second, from, outer.second)};
      };
      const SDL_Rect& inked = sampler.parts_.inked;
      const auto [inkedFrom, inkedTo] =
          SDL_RectEmpty(&inked)
              ? std::pair{freeTo, freeTo}
              : inside(readingWithin(inked.x - 1, inked.x + inked.w - 1, inked.y - 1, inked.y + inked.h - 1),
                       {freeFrom, freeTo});
      const SDL_Rect& flat = sampler.parts_.flat;
      const auto [flatFrom, flatTo] =
          SDL_RectEmpty(&flat)
              ? std::pair{inkedTo, inkedTo}
              : inside(readingWithin(flat.x, flat.x + flat.w - 2, flat.y, flat.y + flat.h - 2), {inkedFrom, inkedTo});
      const auto filterFree = [&](int from, int to) {
        std::int64_t u = across_ + from * acrossStep_;
        std::int64_t v = down_ + from * downStep_;
        const auto upperAt = [&sampler](std::int64_t across, std::int64_t down) {
          return reinterpret_cast<const Pixel*>(sampler.pixels_ + (down >> kFractionBits) * sampler.pitch_) +
                 (across >> kFractionBits);
        };
        Pixel* out = into + (from - first);
        Pixel* const end = into + (to - first);
        for (; out + 2 <= end; out += 2, u += 2 * acrossStep_, v += 2 * downStep_) {
          const std::int64_t nextU = u + acrossStep_;
          const std::int64_t nextV = v + downStep_;
          const std::uint64_t two = filterTwo(upperAt(u, v), shareOf(u), shareOf(v), upperAt(nextU, nextV),
                                              shareOf(nextU), shareOf(nextV), sampler.pitch_);
          out[0] = tinted(static_cast<Pixel>(two));
          out[1] = tinted(static_cast<Pixel>(two >> 32));
        }
        if (out < end) {
          const Pixel* const upper = upperAt(u, v);
          *out = tinted(filter(upper,
                               reinterpret_cast<const Pixel*>(reinterpret_cast<const Uint8*>(upper) + sampler.pitch_),
                               shareOf(u), shareOf(v)));
        }
      };
      for (int x = first; x < freeFrom; ++x) put(x, (*this)(x));
      if (freeFrom < inkedFrom) putRun(freeFrom, inkedFrom, Pixel{0});
      filterFree(inkedFrom, flatFrom);
      if (flatFrom < flatTo) putRun(flatFrom, flatTo, sampler.parts_.flatTexel);
      filterFree(flatTo, inkedTo);
      if (inkedTo < freeTo) putRun(inkedTo, freeTo, Pixel{0});
      for (int x = freeTo; x < last; ++x) put(x, (*this)(x));
    }

   private:
    const Sampler& sampler_;
    std::int64_t across_;
    std::int64_t down_;
    std::int64_t acrossStep_;
    std::int64_t downStep_;
  };

 private:
  [[gnu::always_inline]] inline Pixel at(std::int64_t x, std::int64_t y) const {
    const auto texels = [](std::int64_t place, int last) {
      const auto index = static_cast<int>(place >> kFractionBits);
      return std::pair{std::clamp(index, 0, last), std::clamp(index + 1, 0, last)};
    };
    const auto [left, right] = texels(x, lastX_);
    const auto [top, bottom] = texels(y, lastY_);
    const unsigned across = shareOf(x);
    const unsigned down = shareOf(y);
    const auto* const upper = reinterpret_cast<const Pixel*>(pixels_ + top * pitch_);
    const auto* const lower = reinterpret_cast<const Pixel*>(pixels_ + bottom * pitch_);
    return filter(upper[left], upper[right], lower[left], lower[right], across, down);
  }

  const Uint8* pixels_;
  std::ptrdiff_t pitch_;
  int lastX_;
  int lastY_;
  TexelAxis across_;
  TexelAxis down_;
  Bitmap::TexelParts parts_;
};

}  // namespace qd
