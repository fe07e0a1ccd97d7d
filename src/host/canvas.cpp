#include "host/canvas.h"

#include <array>
#include <cstdint>
#include <utility>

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

Pixel* row(SDL_Surface& surface, int y) {
  return reinterpret_cast<Pixel*>(static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

const Pixel* row(const SDL_Surface& surface, int y) {
  return reinterpret_cast<const Pixel*>(static_cast<const Uint8*>(surface.pixels) +
                                        static_cast<std::ptrdiff_t>(y) * surface.pitch);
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

}  // namespace

Canvas::Canvas(SDL_Window& window) : window_(window) {
  // Else SDL would make the window's surface a texture, and draw it through OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(&window_)) throwSdlError("cannot draw");
  fitWindow();
  isBlank_ = true;
}

bool Canvas::fitWindow() {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(&window_, &width, &height);
  if (pixels_ && pixels_->w == width && pixels_->h == height) return std::exchange(isBlank_, false);
  pixels_.reset(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 0, SDL_PIXELFORMAT_XRGB8888));
  if (!pixels_) throwSdlError("cannot draw");
  SDL_SetSurfaceBlendMode(pixels_.get(), SDL_BLENDMODE_NONE);
  layer_.reset();
  isBlank_ = false;
  return true;
}

void Canvas::drawIntoLayer(bool isInto) {
  if (isInto && !layer_) {
    layer_.reset(SDL_CreateRGBSurfaceWithFormat(0, pixels_->w, pixels_->h, 0, SDL_PIXELFORMAT_XRGB8888));
    if (!layer_) throwSdlError("cannot draw");
    SDL_SetSurfaceBlendMode(layer_.get(), SDL_BLENDMODE_NONE);
  }
  std::swap(pixels_, layer_);
}

void Canvas::copyFromLayer(const SDL_Rect& area) {
  SDL_Rect place = area;
  SDL_BlitSurface(layer_.get(), &area, pixels_.get(), &place);
}

Size Canvas::pixelSize() const { return {static_cast<double>(pixels_->w), static_cast<double>(pixels_->h)}; }

Bitmap Canvas::upload(Surface rgba, bool isOpaque) {
  Surface pixels(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!pixels) return {};
  const Size size{static_cast<double>(pixels->w), static_cast<double>(pixels->h)};
  return {.pixels = std::move(pixels), .size = size, .isOpaque = isOpaque};
}

void Canvas::clear(const SDL_Rect& area) { SDL_FillRect(pixels_.get(), &area, 0); }

void Canvas::draw(const Bitmap* bitmap, const Patch& patch, bool covers) {
  const SDL_Surface* const source = bitmap ? bitmap->pixels.get() : nullptr;
  if (bitmap && !source) return;
  const bool isSoft = patch.cornerRadius > 0 || !isUpright(patch.toPixels);
  Box bounds = patch.toPixels(patch.box);
  if (isSoft) bounds = {bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1};
  const SDL_Rect area = pixelsIn(bounds, clip_);
  if (SDL_RectEmpty(&area)) return;
  if (isSoft) {
    drawSoft(bitmap, patch, area);
  } else {
    drawUpright(source, patch, area, covers);
  }
}

// Hard edges, and a texel place that depends on the column or the row alone.
void Canvas::drawUpright(const SDL_Surface* source, const Patch& patch, const SDL_Rect& area, bool covers) {
  const Tint tint = Tint::of(patch.color);
  if (!source) {
    const Pixel colour = tint(0xFFFFFFFF, kWhole);
    for (int y = area.y; y < area.y + area.h; ++y) {
      Pixel* const pixels = row(*pixels_, y);
      for (int x = area.x; x < area.x + area.w; ++x) pixels[x] = over(colour, pixels[x]);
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

  const bool isPlain = tint.shares == Tint{}.shares;
  for (int y = 0; y < area.h; ++y) {
    const Step& down = rows_[static_cast<std::size_t>(y)];
    const Pixel* const top = row(*source, down.first);
    const Pixel* const bottom = row(*source, down.second);
    Pixel* const pixels = row(*pixels_, area.y + y) + area.x;
    const Step* const steps = columns_.data();
    for (int x = 0; x < area.w; ++x) {
      const Step& across = steps[x];
      Pixel texel = blend(top[across.first], top[across.second], across.share);
      if (down.share != 0)
        texel = blend(texel, blend(bottom[across.first], bottom[across.second], across.share), down.share);
      if (texel == 0) continue;
      if (!isPlain) texel = tint(texel, kWhole);
      pixels[x] = covers ? texel : over(texel, pixels[x]);
    }
  }
}

// Slanted or rounded: each pixel is covered as far as its centre lies within half a pixel inside the edge.
void Canvas::drawSoft(const Bitmap* bitmap, const Patch& patch, const SDL_Rect& area) {
  const Transform& toPixels = patch.toPixels;
  const Box& box = patch.box;
  const double xScale = toPixels.xScale();
  const double yScale = toPixels.yScale();
  // From a pixel's place to the box's own space, and there to pixels from its centre along its sides.
  const Point origin = toPixels.inverse({0, 0});
  const Point perX = toPixels.inverse({1, 0}) - origin;
  const Point perY = toPixels.inverse({0, 1}) - origin;
  const Point centre = box.centre();
  const Plane along{(origin.x - centre.x) * xScale, perX.x * xScale, perY.x * xScale};
  const Plane athwart{(origin.y - centre.y) * yScale, perX.y * yScale, perY.y * yScale};
  const double halfWidth = box.width() / 2 * xScale;
  const double halfHeight = box.height() / 2 * yScale;
  const double radius = std::min({patch.cornerRadius * std::min(xScale, yScale), halfWidth, halfHeight});
  const Tint tint = Tint::of(patch.color);

  // The texel under a pixel's centre, less half a texel, in 1/256 of a texel, which makes filtering a matter of
  // whole numbers.
  const auto texelPlane = [](const Plane& side, double half, double from, double to, double size) {
    const double perPixel = (to - from) * size * kWhole / (2 * half);
    const double start = ((from + to) / 2 * size - kHalfPixel) * kWhole;
    return Plane{start + side.constant * perPixel, side.perX * perPixel, side.perY * perPixel};
  };
  const Box& texels = patch.texels;
  // Turned pictures would be read all over the place; read from one half as large, they are read quicker and look
  // smoother. The GPU is spared this by its caches.
  const SDL_Surface* source = bitmap ? bitmap->pixels.get() : nullptr;
  double size = 1;
  if (source && std::abs(texels.width()) * source->w > 3 * halfWidth) {
    if (!bitmap->halfPixels) bitmap->halfPixels = halve(*source);
    size = 0.5;
    source = bitmap->halfPixels.get();
  }
  const double width = source ? bitmap->size.width * size : 1;
  const double height = source ? bitmap->size.height * size : 1;
  const Plane texelX = texelPlane(along, halfWidth, texels.left, texels.right, width);
  const Plane texelY = texelPlane(athwart, halfHeight, texels.top, texels.bottom, height);
  // Filtering stops at the edges of the patch's part of the texture, as a GPU's stops at the texture's.
  const auto limits = [](double from, double to, double size) {
    const double low = (std::min(from, to) * size - kHalfPixel) * kWhole;
    const double high = (std::max(from, to) * size - kHalfPixel) * kWhole;
    return std::pair{low, high};
  };
  const auto [lowX, highX] = limits(texels.left, texels.right, width);
  const auto [lowY, highY] = limits(texels.top, texels.bottom, height);
  const int lastX = source ? source->w - 1 : 0;
  const int lastY = source ? source->h - 1 : 0;
  const auto step = [](std::int64_t place, int last) {
    const auto index = static_cast<int>(place >> 8);
    if (index < 0) return std::tuple{0, 0, 0U};
    if (index >= last) return std::tuple{last, last, 0U};
    return std::tuple{index, index + 1, static_cast<unsigned>(place & 0xFF)};
  };

  // Along a row, in whole numbers of 1/256: each value is that at the row's start plus so much for each pixel, so
  // that it is the same wherever drawing starts.
  const auto fixed = [](double value) { return static_cast<std::int64_t>(std::llround(value * kWhole)); };
  const std::int64_t halfSides[] = {fixed(halfWidth - radius), fixed(halfHeight - radius)};
  const std::int64_t fixedRadius = fixed(radius);
  const std::int64_t halfPixel = kWhole / 2;
  const std::int64_t alongStep = fixed(along.perX);
  const std::int64_t athwartStep = fixed(athwart.perX);
  const auto texelStep = static_cast<std::int64_t>(std::llround(texelX.perX));
  const auto texelDownStep = static_cast<std::int64_t>(std::llround(texelY.perX));
  const auto fixedLowX = static_cast<std::int64_t>(std::ceil(lowX));
  const auto fixedHighX = static_cast<std::int64_t>(std::floor(highX));
  const auto fixedLowY = static_cast<std::int64_t>(std::ceil(lowY));
  const auto fixedHighY = static_cast<std::int64_t>(std::floor(highY));

  for (int y = area.y; y < area.y + area.h; ++y) {
    const double centreY = y + kHalfPixel;
    const auto [alongFirst, alongLast] = rangeWithin(along, centreY, halfWidth + kHalfPixel);
    const auto [athwartFirst, athwartLast] = rangeWithin(athwart, centreY, halfHeight + kHalfPixel);
    const double first = std::max(alongFirst, athwartFirst);
    const double last = std::min(alongLast, athwartLast);
    if (first > last) continue;
    const int from = std::max(area.x, static_cast<int>(std::floor(first - kHalfPixel)));
    const int to = std::min(area.x + area.w, static_cast<int>(std::ceil(last - kHalfPixel)) + 1);
    const std::int64_t alongStart = fixed(along(kHalfPixel, centreY));
    const std::int64_t athwartStart = fixed(athwart(kHalfPixel, centreY));
    const auto texelStart = static_cast<std::int64_t>(std::llround(texelX(kHalfPixel, centreY)));
    const auto texelDownStart = static_cast<std::int64_t>(std::llround(texelY(kHalfPixel, centreY)));
    Pixel* const pixels = row(*pixels_, y);
    for (int x = from; x < to; ++x) {
      const std::int64_t dx = std::abs(alongStart + x * alongStep) - halfSides[0];
      const std::int64_t dy = std::abs(athwartStart + x * athwartStep) - halfSides[1];
      std::int64_t outside = std::max(dx, dy) - fixedRadius;
      if (dx > 0 && dy > 0) {
        outside = std::llround(std::hypot(static_cast<double>(dx), static_cast<double>(dy))) - fixedRadius;
      }
      if (outside >= halfPixel) continue;
      const auto coverage = static_cast<unsigned>(std::min<std::int64_t>(halfPixel - outside, kWhole));
      Pixel texel = 0xFFFFFFFF;
      if (source) {
        const auto [left, right, across] = step(std::clamp(texelStart + x * texelStep, fixedLowX, fixedHighX), lastX);
        const auto [top, bottom, down] =
            step(std::clamp(texelDownStart + x * texelDownStep, fixedLowY, fixedHighY), lastY);
        const Pixel* const upper = row(*source, top);
        texel = blend(upper[left], upper[right], across);
        if (down != 0) {
          const Pixel* const lower = row(*source, bottom);
          texel = blend(texel, blend(lower[left], lower[right], across), down);
        }
        if (texel == 0) continue;
      }
      pixels[x] = over(tint(texel, coverage), pixels[x]);
    }
  }
}

void Canvas::present(std::span<const SDL_Rect> areas) {
  SDL_Surface* const window = SDL_GetWindowSurface(&window_);
  if (!window) return;
  if (areas.empty()) {
    SDL_BlitSurface(pixels_.get(), nullptr, window, nullptr);
    SDL_UpdateWindowSurface(&window_);
    return;
  }
  for (SDL_Rect area : areas) {
    SDL_Rect place = area;
    SDL_BlitSurface(pixels_.get(), &area, window, &place);
  }
  SDL_UpdateWindowSurfaceRects(&window_, areas.data(), static_cast<int>(areas.size()));
}

Surface Canvas::readPixels() {
  Surface pixels(SDL_ConvertSurfaceFormat(pixels_.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!pixels) throwSdlError("cannot read the screen");
  return pixels;
}

}  // namespace qd
