#include "host/canvas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qd {
namespace {

using Pixel = std::uint32_t;

// Two channels of a pixel, each in 16 bits, leave room to multiply them by up to 256 at once.
constexpr Pixel kEvenChannels = 0x00FF00FF;
constexpr unsigned kWhole = 256;
constexpr double kHalfPixel = 0.5;

// The small steps below are worked out within the loops that take them, pixel by pixel.
[[gnu::always_inline]] inline Pixel blend(Pixel a, Pixel b, unsigned share) {
  const unsigned keep = kWhole - share;
  const Pixel evens = (((a & kEvenChannels) * keep + (b & kEvenChannels) * share) >> 8) & kEvenChannels;
  const Pixel odds = ((((a >> 8) & kEvenChannels) * keep + ((b >> 8) & kEvenChannels) * share) >> 8) & kEvenChannels;
  return evens | (odds << 8);
}

// Filtering goes down first, from a row of texels towards the next, and then across, from a texel towards the next, in
// shares of 256. With SSE2 the channels of two texels are worked on at once, 16 bits each, which holds a channel times
// 256; without it, two channels at once in 32 bits. Either way every channel comes out the same.
#if defined(__SSE2__)
[[gnu::always_inline]] inline __m128i channelsOf(std::uint64_t texels) {
  return _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(texels)), _mm_setzero_si128());
}

// Two 16-bit numbers, each twice over: first, first, second, second.
[[gnu::always_inline]] inline __m128i sharesOf(unsigned first, unsigned second) {
  const __m128i both = _mm_cvtsi32_si128(static_cast<int>(first | second << 16));
  return _mm_unpacklo_epi16(both, both);
}

[[gnu::always_inline]] inline __m128i mixDown(__m128i upper, __m128i lower, __m128i shares) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(upper, _mm_shuffle_epi32(shares, 0x00)),
                                      _mm_mullo_epi16(lower, _mm_shuffle_epi32(shares, 0x55))),
                        8);
}

// From the first of two texels towards the second.
[[gnu::always_inline]] inline Pixel mixAcross(__m128i pair, unsigned across) {
  const __m128i weighed = _mm_mullo_epi16(pair, _mm_shuffle_epi32(sharesOf(kWhole - across, across), 0x50));
  const __m128i sum = _mm_srli_epi16(_mm_add_epi16(weighed, _mm_srli_si128(weighed, 8)), 8);
  return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}
#endif

// The first of two texels, read as one 64-bit number, towards the second.
[[gnu::always_inline]] inline Pixel mixAcross(std::uint64_t pair, unsigned across) {
#if defined(__SSE2__)
  return mixAcross(channelsOf(pair), across);
#else
  return blend(static_cast<Pixel>(pair), static_cast<Pixel>(pair >> 32), across);
#endif
}

// Between two texels of an upper row, read as one 64-bit number, and the two under them.
[[gnu::always_inline]] inline Pixel filter(std::uint64_t upper, std::uint64_t lower, unsigned across, unsigned down) {
#if defined(__SSE2__)
  return mixAcross(mixDown(channelsOf(upper), channelsOf(lower), sharesOf(kWhole - down, down)), across);
#else
  const auto left = [](std::uint64_t both) { return static_cast<Pixel>(both); };
  const auto right = [](std::uint64_t both) { return static_cast<Pixel>(both >> 32); };
  return blend(blend(left(upper), left(lower), down), blend(right(upper), right(lower), down), across);
#endif
}

// A run of texels of one row filtered down towards those of the next.
void mixRows(const Pixel* upper, const Pixel* lower, unsigned down, Pixel* into, int count) {
  int done = 0;
#if defined(__SSE2__)
  const __m128i shares = sharesOf(kWhole - down, down);
  const __m128i zero = _mm_setzero_si128();
  for (; done + 4 <= count; done += 4) {
    const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + done));
    const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + done));
    const __m128i first = mixDown(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero), shares);
    const __m128i second = mixDown(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero), shares);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(into + done), _mm_packus_epi16(first, second));
  }
#endif
  for (; done < count; ++done) into[done] = blend(upper[done], lower[done], down);
}

[[gnu::always_inline]] inline Pixel filter(Pixel upperLeft, Pixel upperRight, Pixel lowerLeft, Pixel lowerRight,
                                           unsigned across, unsigned down) {
  const auto pair = [](Pixel left, Pixel right) { return left | (std::uint64_t{right} << 32); };
  return filter(pair(upperLeft, upperRight), pair(lowerLeft, lowerRight), across, down);
}

// The same, where each pair lies side by side.
[[gnu::always_inline]] inline Pixel filter(const Pixel* upper, const Pixel* lower, unsigned across, unsigned down) {
  std::uint64_t top = 0;
  std::uint64_t bottom = 0;
  std::memcpy(&top, upper, sizeof top);
  std::memcpy(&bottom, lower, sizeof bottom);
  return filter(top, bottom, across, down);
}

// Two pixels at once, each from its own pair of texels, or from its own two pairs, one above the other. With SSE2 the
// left texels of both lie in one register and the right ones in another, and each is worked on as above, so that
// every channel comes out the same as one pixel at a time.
#if defined(__SSE2__)
// The shares of two pixels, 16 bits each: the first four times, then the second four times.
[[gnu::always_inline]] inline __m128i twoShares(unsigned first, unsigned second) {
  const __m128i both = _mm_cvtsi32_si128(static_cast<int>(first | second << 16));
  const __m128i doubled = _mm_unpacklo_epi16(both, both);
  return _mm_unpacklo_epi32(doubled, doubled);
}

// Of two pairs of texels, as one pair after the other, the left texels of both and then the right ones.
[[gnu::always_inline]] inline __m128i leftsThenRights(__m128i pairs) {
  return _mm_shuffle_epi32(pairs, _MM_SHUFFLE(3, 1, 2, 0));
}

[[gnu::always_inline]] inline std::uint64_t mixAcrossTwo(__m128i lefts, __m128i rights, unsigned first,
                                                         unsigned second) {
  const __m128i shares = twoShares(first, second);
  const __m128i keeps = _mm_sub_epi16(_mm_set1_epi16(kWhole), shares);
  const __m128i sum = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(lefts, keeps), _mm_mullo_epi16(rights, shares)), 8);
  return static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_packus_epi16(sum, sum)));
}
#endif

// The first pixel in the lower half, the second in the upper.
[[gnu::always_inline]] inline std::uint64_t mixAcrossTwo(std::uint64_t first, std::uint64_t second,
                                                         unsigned firstAcross, unsigned secondAcross) {
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i pairs = leftsThenRights(_mm_unpacklo_epi64(_mm_cvtsi64_si128(static_cast<long long>(first)),
                                                           _mm_cvtsi64_si128(static_cast<long long>(second))));
  return mixAcrossTwo(_mm_unpacklo_epi8(pairs, zero), _mm_unpackhi_epi8(pairs, zero), firstAcross, secondAcross);
#else
  return mixAcross(first, firstAcross) | std::uint64_t{mixAcross(second, secondAcross)} << 32;
#endif
}

// Each pair of texels lies side by side, the lower one a row further on.
[[gnu::always_inline]] inline std::uint64_t filterTwo(const Pixel* firstUpper, unsigned firstAcross, unsigned firstDown,
                                                      const Pixel* secondUpper, unsigned secondAcross,
                                                      unsigned secondDown, std::ptrdiff_t pitch) {
  const auto lower = [pitch](const Pixel* upper) {
    return reinterpret_cast<const Pixel*>(reinterpret_cast<const Uint8*>(upper) + pitch);
  };
#if defined(__SSE2__)
  const auto load = [](const Pixel* pair) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pair)); };
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = leftsThenRights(_mm_unpacklo_epi64(load(firstUpper), load(secondUpper)));
  const __m128i bottom = leftsThenRights(_mm_unpacklo_epi64(load(lower(firstUpper)), load(lower(secondUpper))));
  const __m128i shares = twoShares(firstDown, secondDown);
  const __m128i keeps = _mm_sub_epi16(_mm_set1_epi16(kWhole), shares);
  const auto down = [&](__m128i upper, __m128i under) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(upper, keeps), _mm_mullo_epi16(under, shares)), 8);
  };
  return mixAcrossTwo(down(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero)),
                      down(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero)), firstAcross, secondAcross);
#else
  return filter(firstUpper, lower(firstUpper), firstAcross, firstDown) |
         std::uint64_t{filter(secondUpper, lower(secondUpper), secondAcross, secondDown)} << 32;
#endif
}

// Every channel times the same share of 256.
[[gnu::always_inline]] inline Pixel scale(Pixel pixel, unsigned share) {
  const Pixel evens = (((pixel & kEvenChannels) * share) >> 8) & kEvenChannels;
  const Pixel odds = ((((pixel >> 8) & kEvenChannels) * share) >> 8) & kEvenChannels;
  return evens | (odds << 8);
}

// Each channel times its own share of 256: alpha, red, green, blue.
struct Tint {
  std::array<unsigned, 4> shares{kWhole, kWhole, kWhole, kWhole};

  static Tint of(SDL_Color color) {
    const auto share = [](Uint8 channel) { return unsigned{channel} + (unsigned{channel} >> 7U); };
    return {{share(color.a), share(color.r), share(color.g), share(color.b)}};
  }

  bool isUniform() const { return shares[0] == shares[1] && shares[1] == shares[2] && shares[2] == shares[3]; }

  [[gnu::always_inline]] inline Pixel operator()(Pixel pixel, unsigned coverage) const {
    if (isUniform()) return scale(pixel, shares[0] * coverage >> 8);
    Pixel tinted = 0;
    for (unsigned channel = 0; channel < 4; ++channel) {
      const unsigned shift = 24 - 8 * channel;
      const unsigned value = (pixel >> shift) & 0xFF;
      tinted |= ((value * (shares[channel] * coverage >> 8)) >> 8) << shift;
    }
    return tinted;
  }
};

// A premultiplied pixel laid over another.
[[gnu::always_inline]] inline Pixel over(Pixel source, Pixel target) {
  const unsigned alpha = source >> 24;
  if (alpha == 0xFF) return source;
  if (source == 0) return target;
  const unsigned keep = 0xFF - alpha;
  const auto divide = [](Pixel channels) {  // by 255, rounded
    channels += 0x00800080;
    return ((channels + ((channels >> 8) & kEvenChannels)) >> 8) & kEvenChannels;
  };
  const Pixel evens = divide((target & kEvenChannels) * keep);
  const Pixel odds = divide(((target >> 8) & kEvenChannels) * keep);
  return source + (evens | (odds << 8));
}

// One premultiplied colour laid over a run of pixels; with SSE2 four at once, channel for channel as above.
void overRun(Pixel colour, Pixel* pixels, int count) {
  const unsigned alpha = colour >> 24;
  if (colour == 0) return;
  if (alpha == 0xFF) {
    std::fill(pixels, pixels + count, colour);
    return;
  }
  int done = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i keep = _mm_set1_epi16(static_cast<short>(0xFF - alpha));
  const __m128i half = _mm_set1_epi16(0x80);
  const __m128i source = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
  const auto blendHalf = [&](__m128i target) {
    const __m128i rounded = _mm_add_epi16(_mm_mullo_epi16(target, keep), half);
    return _mm_add_epi16(source, _mm_srli_epi16(_mm_add_epi16(rounded, _mm_srli_epi16(rounded, 8)), 8));
  };
  for (; done + 4 <= count; done += 4) {
    auto* const place = reinterpret_cast<__m128i*>(pixels + done);
    const __m128i target = _mm_loadu_si128(place);
    _mm_storeu_si128(place, _mm_packus_epi16(blendHalf(_mm_unpacklo_epi8(target, zero)),
                                             blendHalf(_mm_unpackhi_epi8(target, zero))));
  }
#endif
  for (; done < count; ++done) pixels[done] = over(colour, pixels[done]);
}

// A run of premultiplied pixels laid over another; with SSE2 four at once, channel for channel as above.
void overRow(const Pixel* source, Pixel* pixels, int count) {
  int done = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(0xFF);
  const __m128i half = _mm_set1_epi16(0x80);
  const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000));
  const auto blendHalf = [&](__m128i above, __m128i under) {
    const __m128i keep = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(above, 0xFF), 0xFF));
    const __m128i rounded = _mm_add_epi16(_mm_mullo_epi16(under, keep), half);
    return _mm_add_epi16(above, _mm_srli_epi16(_mm_add_epi16(rounded, _mm_srli_epi16(rounded, 8)), 8));
  };
  for (; done + 4 <= count; done += 4) {
    const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + done));
    auto* const place = reinterpret_cast<__m128i*>(pixels + done);
    const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(above, alphas), alphas));
    if (opaque == 0xFFFF) {
      _mm_storeu_si128(place, above);
      continue;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(above, zero)) == 0xFFFF) continue;
    const __m128i under = _mm_loadu_si128(place);
    _mm_storeu_si128(place,
                     _mm_packus_epi16(blendHalf(_mm_unpacklo_epi8(above, zero), _mm_unpacklo_epi8(under, zero)),
                                      blendHalf(_mm_unpackhi_epi8(above, zero), _mm_unpackhi_epi8(under, zero))));
  }
#endif
  for (; done < count; ++done) pixels[done] = over(source[done], pixels[done]);
}

Pixel* row(SDL_Surface& surface, int y) {
  return reinterpret_cast<Pixel*>(static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

const Pixel* row(const SDL_Surface& surface, int y) {
  return reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(surface.pixels) +
                                        static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

Surface makePixels(int width, int height) {
  Surface pixels(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 0, SDL_PIXELFORMAT_XRGB8888));
  if (!pixels) throwSdlError("cannot draw");
  SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
  return pixels;
}

// Where a pixel samples a texture of this many texels, at a place given in texels from its first edge. Filtering
// stops at the edges, as a GPU's does.
template <typename Step>
Step stepAt(double place, int texels) {
  const double centre = place - kHalfPixel;
  const double first = std::floor(centre);
  const int index = static_cast<int>(first);
  if (index < 0) return {0, 0, 0};
  if (index >= texels - 1) return {texels - 1, texels - 1, 0};
  return {index, index + 1, static_cast<unsigned>((centre - first) * kWhole)};
}

// Each pixel the mean of four.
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

// The pixels whose centres lie within the box, as far as they lie within the clip.
SDL_Rect pixelsIn(const Box& box, const SDL_Rect& clip) {
  const auto first = [](double edge) { return static_cast<int>(std::ceil(edge - kHalfPixel)); };
  const SDL_Rect covered{first(box.left), first(box.top), first(box.right) - first(box.left),
                         first(box.bottom) - first(box.top)};
  SDL_Rect area{};
  return SDL_IntersectRect(&covered, &clip, &area) == SDL_TRUE ? area : SDL_Rect{};
}

// An affine function of a pixel's place.
struct Plane {
  double constant = 0;
  double perX = 0;
  double perY = 0;

  double operator()(double x, double y) const { return constant + perX * x + perY * y; }
};

// Where |plane| < limit along a row, as a range of pixel centres; empty when first > last.
std::pair<double, double> rangeWithin(const Plane& plane, double y, double limit) {
  const double atZero = plane.constant + plane.perY * y;
  if (std::abs(plane.perX) < 1e-12) {
    return std::abs(atZero) < limit ? std::pair{-1e9, 1e9} : std::pair{1.0, 0.0};
  }
  const double a = (-limit - atZero) / plane.perX;
  const double b = (limit - atZero) / plane.perX;
  return {std::min(a, b), std::max(a, b)};
}

// Places in a texture in 1/65536 of a texel: fine enough that steps taken across a whole screen stray by less than a
// thirtieth of a texel.
constexpr int kFractionBits = 16;
constexpr double kOne = 1 << kFractionBits;

std::int64_t toFixed(double texels) { return std::llround(texels * kOne); }

// One of a texture's axes, as the pixels of a patch cross it.
struct TexelAxis {
  Plane place;  // in texels from the texture's edge, less half a texel
  // Filtering stops at the edges of the patch's part of the texture, as a GPU's stops at the texture's.
  std::int64_t low = 0;
  std::int64_t high = 0;

  // The part from..to of a texture this many texels long, in fractions of it, stretched over a side that reaches
  // |half| pixels either way from the centre along |side|.
  static TexelAxis of(const Plane& side, double half, double from, double to, double texels) {
    const double perPixel = (to - from) * texels / (2 * half);
    const double middle = (from + to) / 2 * texels - kHalfPixel;
    const auto low = static_cast<std::int64_t>(std::ceil((std::min(from, to) * texels - kHalfPixel) * kOne));
    const auto high = static_cast<std::int64_t>(std::floor((std::max(from, to) * texels - kHalfPixel) * kOne));
    return {{middle + side.constant * perPixel, side.perX * perPixel, side.perY * perPixel}, low, std::max(low, high)};
  }
};

// The share of the next texel, of 256.
[[gnu::always_inline]] inline unsigned shareOf(std::int64_t place) {
  return static_cast<unsigned>(place >> (kFractionBits - 8)) & 0xFF;
}

std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
  const std::int64_t quotient = a / b;
  return a % b != 0 && (a < 0) != (b < 0) ? quotient - 1 : quotient;
}

std::int64_t ceilDivide(std::int64_t a, std::int64_t b) { return -floorDivide(-a, b); }

// The columns within first..last + 1 where start + x * step lies within low..high, as first and last + 1.
std::pair<int, int> columnsWhere(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high, int first,
                                 int last) {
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

// A box as the pixels see it: the distances of a pixel's centre from its middle, in pixels along each of its sides.
struct Sides {
  Plane along;
  Plane athwart;
  double halfWidth = 0;
  double halfHeight = 0;

  static Sides of(const Box& box, const Transform& toPixels) {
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
};

// The pixels of a row whose centres lie where |plane| < limit, as a range of columns.
std::pair<double, double> columnsWithin(const Plane& plane, double y, double limit) {
  const auto [first, last] = rangeWithin(plane, y, limit);
  return {std::ceil(first - kHalfPixel), std::floor(last - kHalfPixel) + 1};
}

std::pair<double, double> overlap(std::pair<double, double> a, std::pair<double, double> b) {
  return {std::max(a.first, b.first), std::min(a.second, b.second)};
}

bool isEmpty(std::pair<double, double> columns) { return columns.first >= columns.second; }

// Inside by a little more than half a pixel, a pixel is covered whole however the sums round.
constexpr double kInside = kHalfPixel + 1.0 / 64;

// Calls |draw| with the runs of the columns from..to that lie outside the one left out, as first and last + 1.
template <typename Draw>
[[gnu::always_inline]] inline void drawOutside(int from, int to, std::pair<int, int> leftOut, const Draw& draw) {
  const int gapFrom = std::clamp(leftOut.first, from, to);
  const int gapTo = std::clamp(leftOut.second, gapFrom, to);
  if (from < gapFrom) draw(from, gapFrom);
  if (gapTo < to) draw(gapTo, to);
}

// The region less the same margin on every side, the widest whose texels all pass; empty if there is none. Inwards
// ring by ring, until one passes whole; then all within it must.
template <typename Passes>
SDL_Rect partWhere(const SDL_Surface& source, const SDL_Rect& region, const Passes& passes) {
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
  for (int y = part.y; y < part.y + part.h; ++y) {
    if (!isRowPassing(y, part.x, part.x + part.w)) return {};
  }
  return part.w <= 2 || part.h <= 2 ? SDL_Rect{} : part;
}

// The smallest box that holds every texel of the region that is not clear; empty if there is none.
SDL_Rect inkedPart(const SDL_Surface& source, const SDL_Rect& region) {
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
  for (int y = region.y - 1; y < region.y + region.h && steepest < 0xFF; ++y) {
    for (int x = region.x - 1; x < region.x + region.w; ++x) {
      steepest = std::max({steepest, step(texel(x, y), texel(x + 1, y)), step(texel(x, y), texel(x, y + 1))});
    }
  }
  return steepest;
}

// The parts of the patch's part of the texture whose texels all match, or are clear, remembered with the bitmap.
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
  const std::array key{region.x, region.y, region.w, region.h, isHalf ? 1 : 0};
  if (const auto known = bitmap.texelParts.find(key); known != bitmap.texelParts.end()) return known->second;
  const SDL_Rect whole{0, 0, source.w, source.h};
  Bitmap::TexelParts parts{.inked = whole};
  if (region.w > 0 && region.h > 0) {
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

// Whether moving the patch by up to half a pixel across and down would change no pixel by more than 8 of 255: true of
// a picture whose neighbouring texels differ by little, as a soft shadow's, unless it is drawn much smaller. This
// decides where the picture lies, so it holds whether or not shortcuts are taken.
bool isSmooth(const Bitmap& bitmap, const SDL_Surface& source, const Patch& patch) {
  constexpr double kUnseenSteps = 8;
  const Box& texels = patch.texels;
  const double texelsPerPixel =
      std::max(std::abs(texels.width()) * source.w / (patch.box.width() * patch.toPixels.xScale()),
               std::abs(texels.height()) * source.h / (patch.box.height() * patch.toPixels.yScale()));
  return texelParts(bitmap, source, texels).steepest * texelsPerPixel <= kUnseenSteps;
}

}  // namespace

Canvas::Canvas(SDL_Window& window) : window_(window) {
  // Else SDL would make the window's surface a texture, and draw it through OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  fitWindow();
  isBlank_ = true;
}

// Draws straight into the window's own surface where its pixels are laid out as the canvas's are, and else into
// pixels of its own, which are then copied there.
bool Canvas::fitWindow() {
  SDL_Surface* const window = SDL_GetWindowSurface(&window_);
  if (!window) throwSdlError("cannot draw");
  // SDL makes the surface again when the window's size changes; it may then reuse the memory of the old one.
  const WindowSurface now{window, window->pixels, window->w, window->h};
  if (screen_ && now == windowSurface_) return std::exchange(isBlank_, false);
  windowSurface_ = now;
  if (window->format->format == SDL_PIXELFORMAT_XRGB8888) {
    own_.reset();
    screen_ = window;
  } else {
    own_ = makePixels(window->w, window->h);
    screen_ = own_.get();
  }
  pixels_ = screen_;
  layer_.reset();
  isBlank_ = false;
  return true;
}

void Canvas::drawIntoLayer(bool isInto) {
  if (isInto && !layer_) layer_ = makePixels(screen_->w, screen_->h);
  pixels_ = isInto ? layer_.get() : screen_;
}

template <typename Fill>
void Canvas::fillOutsideHidden(const SDL_Rect& area, const Fill& fill) const {
  SDL_Rect within{};
  const SDL_Rect whole{0, 0, pixels_->w, pixels_->h};
  if (SDL_IntersectRect(&area, &whole, &within) != SDL_TRUE) return;
  for (int y = within.y; y < within.y + within.h; ++y) {
    drawOutside(within.x, within.x + within.w, hiddenRun(y), [&](int first, int last) { fill(y, first, last); });
  }
}

void Canvas::copyFromLayer(const SDL_Rect& area) {
  fillOutsideHidden(area, [this](int y, int first, int last) {
    std::memcpy(row(*screen_, y) + first, row(*layer_, y) + first,
                static_cast<std::size_t>(last - first) * sizeof(Pixel));
  });
}

Size Canvas::pixelSize() const { return {static_cast<double>(screen_->w), static_cast<double>(screen_->h)}; }

Bitmap Canvas::upload(Surface rgba, bool isOpaque) {
  Surface pixels(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!pixels) return {};
  const Size size{static_cast<double>(pixels->w), static_cast<double>(pixels->h)};
  return {.pixels = std::move(pixels), .size = size, .isOpaque = isOpaque};
}

void Canvas::clear(const SDL_Rect& area) {
  fillOutsideHidden(area, [this](int y, int first, int last) {
    Pixel* const pixels = row(*pixels_, y);
    std::fill(pixels + first, pixels + last, Pixel{0});
  });
}

void Canvas::draw(const Bitmap* bitmap, const Patch& patch, bool covers) {
  const SDL_Surface* const source = bitmap ? bitmap->pixels.get() : nullptr;
  if (bitmap && !source) return;
  const bool isSoft = patch.cornerRadius > 0 || !isUpright(patch.toPixels);
  // A patch is drawn as if it lay a whole number of pixels plus a fraction of 1/256 of one from the first pixel, so
  // that moved by whole pixels it makes the same pixels, moved along. A carried card comes back to the same few ways of
  // lying, upright or turned as it moves; so from the second time on it is drawn once on its own and then laid on.
  // Where a picture shows nothing of where within a pixel it lies, as a soft shadow does, it lies on whole pixels. Its
  // axes lie on a grid of 1/65536, so that a turn worked out again, to within rounding, is the same turn.
  constexpr double kFractions = 256;
  constexpr double kAxisSteps = 65536;
  const auto onGrid = [](Point axis) {
    return Point{std::round(axis.x * kAxisSteps) / kAxisSteps, std::round(axis.y * kAxisSteps) / kAxisSteps};
  };
  const Point origin = patch.toPixels.origin;
  const bool isOnWholePixels = source && patch.cornerRadius == 0 && isSmooth(*bitmap, *source, patch);
  const Point whole = isOnWholePixels ? Point{std::round(origin.x), std::round(origin.y)}
                                      : Point{std::floor(origin.x), std::floor(origin.y)};
  Patch local = patch;
  local.toPixels.xAxis = onGrid(patch.toPixels.xAxis);
  local.toPixels.yAxis = onGrid(patch.toPixels.yAxis);
  local.toPixels.origin = isOnWholePixels ? Point{}
                                          : Point{std::round((origin.x - whole.x) * kFractions) / kFractions,
                                                  std::round((origin.y - whole.y) * kFractions) / kFractions};
  const SDL_Point shift{static_cast<int>(whole.x), static_cast<int>(whole.y)};
  Transform toPixels = patch.toPixels;
  if (isOnWholePixels) toPixels.origin = whole;
  Box bounds = toPixels(patch.box);
  if (isSoft) bounds = {bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1};
  const SDL_Rect area = pixelsIn(bounds, clip_);
  if (SDL_RectEmpty(&area)) return;
  const Bitmap::Drawn* const drawn = bitmap && keepsDrawn_ ? drawnOnce(*bitmap, local, isSoft) : nullptr;
  if (!drawn) {
    drawMoved(bitmap, local, {area.x - shift.x, area.y - shift.y, area.w, area.h}, shift, covers, isSoft);
    return;
  }
  const SDL_Rect& own = drawn->bounds;
  const SDL_Rect placed{own.x + shift.x, own.y + shift.y, own.w, own.h};
  SDL_Rect laid{};
  if (SDL_IntersectRect(&placed, &area, &laid) != SDL_TRUE) return;
  for (int y = laid.y; y < laid.y + laid.h; ++y) {
    const Pixel* const ownRow = row(*drawn->pixels, y - placed.y);
    Pixel* const pixels = row(*pixels_, y);
    drawOutside(laid.x, laid.x + laid.w, hiddenRun(y), [&](int first, int last) {
      const Pixel* const texels = ownRow + (first - placed.x);
      if (!covers) {
        overRow(texels, pixels + first, last - first);
        return;
      }
      for (int x = 0; x < last - first; ++x) {
        if (texels[x] != 0) pixels[first + x] = texels[x];
      }
    });
  }
}

void Canvas::drawMoved(const Bitmap* bitmap, const Patch& patch, const SDL_Rect& area, SDL_Point shift, bool covers,
                       bool isSoft) {
  if (isSoft) {
    drawSoft(bitmap, patch, area, shift);
  } else {
    drawUpright(bitmap, patch, area, shift, covers);
  }
}

const Bitmap::Drawn* Canvas::drawnOnce(const Bitmap& bitmap, const Patch& patch, bool isSoft) {
  // Enough for the ways in which a carried card and its shadow come to lie; beyond them, the ways seen so far are
  // forgotten, and the pixels laid on longest ago make room.
  constexpr std::size_t kMostWays = 256;
  constexpr std::size_t kMostBytes = std::size_t{16} << 20;
  const Transform& toPixels = patch.toPixels;
  const Uint32 colour =
      Uint32{patch.color.r} << 24 | Uint32{patch.color.g} << 16 | Uint32{patch.color.b} << 8 | Uint32{patch.color.a};
  const std::array key{patch.box.left,    patch.box.top,     patch.box.right,    patch.box.bottom,
                       patch.texels.left, patch.texels.top,  patch.texels.right, patch.texels.bottom,
                       toPixels.xAxis.x,  toPixels.xAxis.y,  toPixels.yAxis.x,   toPixels.yAxis.y,
                       toPixels.origin.x, toPixels.origin.y, patch.cornerRadius, static_cast<double>(colour)};
  const auto known = bitmap.drawnPatches.find(key);
  if (known == bitmap.drawnPatches.end()) {
    if (bitmap.drawnPatches.size() >= kMostWays) {
      bitmap.drawnPatches.clear();
      bitmap.drawnBytes = 0;
    }
    bitmap.drawnPatches.emplace(key, Bitmap::Drawn{});
    return nullptr;
  }
  Bitmap::Drawn& drawn = known->second;
  drawn.lastUse = ++uses_;
  if (drawn.pixels) return &drawn;

  Box placed = toPixels(patch.box);
  if (isSoft) placed = {placed.left - 1, placed.top - 1, placed.right + 1, placed.bottom + 1};
  constexpr int kFar = 1 << 20;
  const SDL_Rect bounds = pixelsIn(placed, {-kFar, -kFar, 2 * kFar, 2 * kFar});
  if (SDL_RectEmpty(&bounds)) return nullptr;
  Surface own = makePixels(bounds.w, bounds.h);
  const auto bytes = static_cast<std::size_t>(own->h) * static_cast<std::size_t>(own->pitch);
  while (bitmap.drawnBytes + bytes > kMostBytes) {
    Bitmap::Drawn* oldest = nullptr;
    for (auto& [way, each] : bitmap.drawnPatches) {
      if (each.pixels && (!oldest || each.lastUse < oldest->lastUse)) oldest = &each;
    }
    if (!oldest) break;
    bitmap.drawnBytes -= static_cast<std::size_t>(oldest->pixels->h) * static_cast<std::size_t>(oldest->pixels->pitch);
    oldest->pixels.reset();
  }
  for (int y = 0; y < bounds.h; ++y) std::fill(row(*own, y), row(*own, y) + bounds.w, Pixel{0});
  // Laid over clear pixels, each comes out as it is to be laid on the frame.
  SDL_Surface* const frame = std::exchange(pixels_, own.get());
  const std::optional<Hidden> hidden = std::exchange(hidden_, std::nullopt);
  drawMoved(&bitmap, patch, bounds, {-bounds.x, -bounds.y}, false, isSoft);
  pixels_ = frame;
  hidden_ = hidden;
  drawn = {.bounds = bounds, .pixels = std::move(own)};
  bitmap.drawnBytes += bytes;
  return &drawn;
}

void Canvas::hide(const std::optional<Cover>& cover) {
  if (!cover) {
    hidden_.reset();
    return;
  }
  const Sides sides = Sides::of(cover->box, cover->toPixels);
  hidden_ = {{sides.along.constant, sides.along.perX, sides.along.perY},
             {sides.athwart.constant, sides.athwart.perX, sides.athwart.perY},
             sides.halfWidth - kInside,
             sides.halfHeight - kInside};
}

std::pair<int, int> Canvas::hiddenRun(int y) const {
  if (!hidden_ || hidden_->halfWidth <= 0 || hidden_->halfHeight <= 0) return {0, 0};
  const auto plane = [](const std::array<double, 3>& terms) { return Plane{terms[0], terms[1], terms[2]}; };
  const double centreY = y + kHalfPixel;
  const auto columns = overlap(columnsWithin(plane(hidden_->along), centreY, hidden_->halfWidth),
                               columnsWithin(plane(hidden_->athwart), centreY, hidden_->halfHeight));
  if (isEmpty(columns)) return {0, 0};
  const auto column = [this](double x) { return static_cast<int>(std::clamp<double>(x, 0, pixels_->w)); };
  return {column(columns.first), column(columns.second)};
}

SDL_Rect Canvas::opaquePart(const Bitmap& bitmap, const SDL_Rect& region) const {
  const SDL_Surface* const source = bitmap.pixels.get();
  if (!source) return {};
  const std::array key{region.x, region.y, region.w, region.h};
  if (const auto known = bitmap.opaqueParts.find(key); known != bitmap.opaqueParts.end()) return known->second;
  const SDL_Rect part = partWhere(*source, region, [](Pixel texel) { return texel >> 24 == 0xFF; });
  bitmap.opaqueParts.emplace(key, part);
  return part;
}

Bitmap::TexelParts Canvas::texelPartsOf(const Bitmap& bitmap, const SDL_Surface& source, const Box& texels) const {
  if (takesShortcuts_) return texelParts(bitmap, source, texels);
  return {.inked = {0, 0, source.w, source.h}};
}

// Hard edges, and a texel place that depends on the column or the row alone.
void Canvas::drawUpright(const Bitmap* bitmap, const Patch& patch, const SDL_Rect& area, SDL_Point shift, bool covers) {
  const Tint tint = Tint::of(patch.color);
  const SDL_Surface* const source = bitmap ? bitmap->pixels.get() : nullptr;
  if (!source) {
    const Pixel colour = tint(0xFFFFFFFF, kWhole);
    const SDL_Rect moved{area.x + shift.x, area.y + shift.y, area.w, area.h};
    for (int y = moved.y; y < moved.y + moved.h; ++y) {
      Pixel* const pixels = row(*pixels_, y);
      drawOutside(moved.x, moved.x + moved.w, hiddenRun(y),
                  [&](int first, int last) { overRun(colour, pixels + first, last - first); });
    }
    return;
  }

  const Transform& toPixels = patch.toPixels;
  const Box& box = patch.box;
  const Box& texels = patch.texels;
  const auto texelPlace = [](double pixel, double origin, double axis, double start, double length, double from,
                             double to, int size) {
    const double across = std::clamp(((pixel + kHalfPixel - origin) / axis - start) / length, 0.0, 1.0);
    return std::lerp(from, to, across) * size;
  };
  columns_.resize(static_cast<std::size_t>(area.w));
  for (int x = 0; x < area.w; ++x) {
    const double place = texelPlace(area.x + x, toPixels.origin.x, toPixels.xAxis.x, box.left, box.width(), texels.left,
                                    texels.right, source->w);
    columns_[static_cast<std::size_t>(x)] = stepAt<Step>(place, source->w);
  }
  rows_.resize(static_cast<std::size_t>(area.h));
  for (int y = 0; y < area.h; ++y) {
    const double place = texelPlace(area.y + y, toPixels.origin.y, toPixels.yAxis.y, box.top, box.height(), texels.top,
                                    texels.bottom, source->h);
    rows_[static_cast<std::size_t>(y)] = stepAt<Step>(place, source->h);
  }

  // The columns, and then the rows, that read only the texels of the flat part, and those that read any of the
  // inked part.
  const Bitmap::TexelParts parts = texelPartsOf(*bitmap, *source, texels);
  const auto isFlat = [](const Step& step, int from, int size) {
    return step.first >= from && step.second >= from && step.first < from + size && step.second < from + size;
  };
  const auto isInked = [](const Step& step, int from, int size) {
    return step.second >= from && step.first < from + size;
  };
  const Step* const steps = columns_.data();
  const auto isColumnFlat = [&](const Step& step) { return isFlat(step, parts.flat.x, parts.flat.w); };
  const Step* const firstFlat = std::find_if(steps, steps + area.w, isColumnFlat);
  const Step* const afterFlat = std::find_if_not(firstFlat, steps + area.w, isColumnFlat);
  const auto flatColumns = std::pair{static_cast<int>(firstFlat - steps), static_cast<int>(afterFlat - steps)};
  const auto isColumnInked = [&](const Step& step) { return isInked(step, parts.inked.x, parts.inked.w); };
  const Step* const firstInked = std::find_if(steps, steps + area.w, isColumnInked);
  const auto lastInked =
      std::find_if(std::make_reverse_iterator(steps + area.w), std::make_reverse_iterator(firstInked), isColumnInked);
  const auto inkedColumns = std::pair{static_cast<int>(firstInked - steps), static_cast<int>(lastInked.base() - steps)};

  // Each row of texels is filtered down first, as far as the columns drawn read it, and then across for each pixel.
  const bool isPlain = tint.shares == Tint{}.shares;
  const Pixel flatColour = isPlain ? parts.flatTexel : tint(parts.flatTexel, kWhole);
  mixed_.resize(static_cast<std::size_t>(source->w));
  texels_.resize(static_cast<std::size_t>(area.w));
  for (int y = 0; y < area.h; ++y) {
    const Step& down = rows_[static_cast<std::size_t>(y)];
    const Pixel* const top = row(*source, down.first);
    Pixel* const pixels = row(*pixels_, area.y + y + shift.y) + area.x + shift.x;
    const auto filtered = [&](int first, int last) {
      if (first >= last) return;
      const Pixel* mixed = top;
      if (down.share != 0) {
        const int from = std::min(steps[first].first, steps[last - 1].first);
        const int to = std::max(steps[first].second, steps[last - 1].second) + 1;
        mixRows(top + from, row(*source, down.second) + from, down.share, mixed_.data() + from, to - from);
        mixed = mixed_.data();
      }
      Pixel* const texels = texels_.data();
      const auto pairAt = [mixed](const Step& across) {
        std::uint64_t pair = 0;
        if (across.second == across.first + 1) {
          std::memcpy(&pair, mixed + across.first, sizeof pair);
        } else {
          pair = mixed[across.first] | (std::uint64_t{mixed[across.second]} << 32);
        }
        return pair;
      };
      int x = first;
      for (; x + 2 <= last; x += 2) {
        const std::uint64_t two =
            mixAcrossTwo(pairAt(steps[x]), pairAt(steps[x + 1]), steps[x].share, steps[x + 1].share);
        std::memcpy(texels + x, &two, sizeof two);
      }
      if (x < last) texels[x] = mixAcross(pairAt(steps[x]), steps[x].share);
      if (!isPlain) {
        for (x = first; x < last; ++x) texels[x] = tint(texels[x], kWhole);
      }
      if (!covers) {
        overRow(texels + first, pixels + first, last - first);
        return;
      }
      for (int x = first; x < last; ++x) {
        if (texels[x] != 0) pixels[x] = texels[x];
      }
    };
    if (!isInked(down, parts.inked.y, parts.inked.h)) continue;
    const bool isRowFlat = isFlat(down, parts.flat.y, parts.flat.h);
    const auto [hiddenFrom, hiddenTo] = hiddenRun(area.y + y + shift.y);
    const int left = area.x + shift.x;
    drawOutside(inkedColumns.first, inkedColumns.second, {hiddenFrom - left, hiddenTo - left},
                [&](int first, int last) {
                  const int flatFrom = isRowFlat ? std::clamp(flatColumns.first, first, last) : last;
                  const int flatTo = isRowFlat ? std::clamp(flatColumns.second, flatFrom, last) : last;
                  filtered(first, flatFrom);
                  if (covers && flatColour != 0) {
                    std::fill(pixels + flatFrom, pixels + flatTo, flatColour);
                  } else {
                    overRun(flatColour, pixels + flatFrom, flatTo - flatFrom);
                  }
                  filtered(flatTo, last);
                });
  }
}

// Slanted or rounded: each pixel is covered as far as its centre lies within half a pixel inside the edge. A row is
// drawn in three runs: the pixels on the edge at either end, which work out how much of them is covered, and those
// between, which are covered whole.
void Canvas::drawSoft(const Bitmap* bitmap, const Patch& patch, const SDL_Rect& area, SDL_Point shift) {
  const auto [along, athwart, halfWidth, halfHeight] = Sides::of(patch.box, patch.toPixels);
  const double radius = std::min(
      {patch.cornerRadius * std::min(patch.toPixels.xScale(), patch.toPixels.yScale()), halfWidth, halfHeight});
  const Tint tint = Tint::of(patch.color);
  const bool isPlain = tint.shares == Tint{}.shares;

  // How much of a pixel the box covers, from its centre's distance to the rounded edge.
  const auto share = [&](double x, double y) {
    const double acrossCorner = std::abs(along(x, y)) - (halfWidth - radius);
    const double downCorner = std::abs(athwart(x, y)) - (halfHeight - radius);
    const double outside = acrossCorner > 0 && downCorner > 0 ? std::hypot(acrossCorner, downCorner) - radius
                                                              : std::max(acrossCorner, downCorner) - radius;
    return static_cast<unsigned>(std::clamp((kHalfPixel - outside) * kWhole, 0.0, double{kWhole}));
  };
  const auto within = [&area](double column) {
    return static_cast<int>(std::clamp<double>(column, area.x, area.x + area.w));
  };

  texels_.resize(static_cast<std::size_t>(area.w));
  // Either a texel or white, for each pixel of a row, as |tinted| makes it.
  const auto drawRows = [&](const auto& texelsOfRow, const auto& tinted) {
    for (int y = area.y; y < area.y + area.h; ++y) {
      const double centreY = y + kHalfPixel;
      const auto covered = overlap(columnsWithin(along, centreY, halfWidth + kHalfPixel),
                                   columnsWithin(athwart, centreY, halfHeight + kHalfPixel));
      const int from = within(covered.first);
      const int to = within(covered.second);
      if (from >= to) continue;
      // Covered whole: between the long sides away from the corners, or between the short ones.
      auto wide = overlap(columnsWithin(along, centreY, halfWidth - kInside),
                          columnsWithin(athwart, centreY, halfHeight - radius - kInside));
      auto tall = overlap(columnsWithin(along, centreY, halfWidth - radius - kInside),
                          columnsWithin(athwart, centreY, halfHeight - kInside));
      if (isEmpty(wide)) wide = tall;
      if (isEmpty(tall)) tall = wide;
      const bool meet = wide.first <= tall.second && tall.first <= wide.second;
      const auto whole = meet ? std::pair{std::min(wide.first, tall.first), std::max(wide.second, tall.second)}
                              : (wide.second - wide.first >= tall.second - tall.first ? wide : tall);
      const int wholeFrom = isEmpty(whole) ? to : std::clamp(within(whole.first), from, to);
      const int wholeTo = isEmpty(whole) ? to : std::clamp(within(whole.second), wholeFrom, to);

      Pixel* const pixels = row(*pixels_, y + shift.y) + shift.x;
      const auto texelAt = texelsOfRow(centreY);
      const auto edge = [&](int first, int last) {
        for (int x = first; x < last; ++x) {
          const unsigned coverage = share(x + kHalfPixel, centreY);
          if (coverage == 0) continue;
          const Pixel texel = texelAt(x);
          if (texel != 0) pixels[x] = over(tint(texel, coverage), pixels[x]);
        }
      };
      const auto [hiddenFrom, hiddenTo] = hiddenRun(y + shift.y);
      const std::pair hidden{hiddenFrom - shift.x, hiddenTo - shift.x};
      drawOutside(from, wholeFrom, hidden, edge);
      drawOutside(wholeFrom, wholeTo, hidden, [&](int first, int last) {
        texelAt.each(first, last, texels_.data(), tinted);
        overRow(texels_.data(), pixels + first, last - first);
      });
      drawOutside(wholeTo, to, hidden, edge);
    }
  };

  const SDL_Surface* source = bitmap ? bitmap->pixels.get() : nullptr;
  if (!source) {
    drawRows([](double) { return White{}; }, [&tint](Pixel white) { return tint(white, kWhole); });
    return;
  }
  // Turned pictures would be read all over the place; read from one half as large, they are read quicker and look
  // smoother. The GPU is spared this by its caches.
  const Box& texels = patch.texels;
  Size size = bitmap->size;
  if (std::abs(texels.width()) * source->w > 3 * halfWidth) {
    if (!bitmap->halfPixels) bitmap->halfPixels = halve(*source);
    size = size * 0.5;
    source = bitmap->halfPixels.get();
  }
  const Sampler sampler(*source, TexelAxis::of(along, halfWidth, texels.left, texels.right, size.width),
                        TexelAxis::of(athwart, halfHeight, texels.top, texels.bottom, size.height),
                        texelPartsOf(*bitmap, *source, texels));
  const auto rowOf = [&sampler](double y) { return Sampler::Row(sampler, y); };
  if (isPlain) {
    drawRows(rowOf, [](Pixel texel) { return texel; });
  } else {
    drawRows(rowOf, [&tint](Pixel texel) { return tint(texel, kWhole); });
  }
}

void Canvas::present(std::span<const SDL_Rect> areas) {
  SDL_Surface* const window = SDL_GetWindowSurface(&window_);
  if (!window) return;
  if (areas.empty()) {
    if (own_) SDL_BlitSurface(own_.get(), nullptr, window, nullptr);
    SDL_UpdateWindowSurface(&window_);
    return;
  }
  for (SDL_Rect area : areas) {
    SDL_Rect place = area;
    if (own_) SDL_BlitSurface(own_.get(), &area, window, &place);
  }
  SDL_UpdateWindowSurfaceRects(&window_, areas.data(), static_cast<int>(areas.size()));
}

Surface Canvas::readPixels() {
  SDL_Surface* const frame = own_ ? own_.get() : SDL_GetWindowSurface(&window_);
  Surface pixels(frame ? SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGB24, 0) : nullptr);
  if (!pixels) throwSdlError("cannot read the screen");
  return pixels;
}

}  // namespace qd
