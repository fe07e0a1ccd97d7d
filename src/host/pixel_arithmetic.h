// The arithmetic of premultiplied ARGB8888 pixels on the processor: blends, the filter between four texels and the
// laying of one pixel over another, with and without SSE2, which come out the same channel for channel. They are
// worked out within the loops that take them, pixel by pixel, so they stay here, inline.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/sdl.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qd {

using Pixel = std::uint32_t;

// Two channels of a pixel, each in 16 bits, leave room to multiply them by up to 256 at once.
constexpr Pixel kEvenChannels = 0x00FF00FF;
constexpr unsigned kWhole = 256;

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
inline void mixRows(const Pixel* upper, const Pixel* lower, unsigned down, Pixel* into, int count) {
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
inline void overRun(Pixel colour, Pixel* pixels, int count) {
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
inline void overRow(const Pixel* source, Pixel* pixels, int count) {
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

inline Pixel* row(SDL_Surface& surface, int y) {
  return reinterpret_cast<Pixel*>(static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

inline const Pixel* row(const SDL_Surface& surface, int y) {
  return reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(surface.pixels) +
                                        static_cast<std::ptrdiff_t>(y) * surface.pitch);
}
}  // namespace qd
