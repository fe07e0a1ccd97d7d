#include "host/canvas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "host/picture_sampling.h"
#include "host/texel_parts.h"

namespace qd {
namespace {

Surface makePixels(int width, int height) {
  Surface pixels(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 0, SDL_PIXELFORMAT_XRGB8888));
  if (!pixels) throwSdlError("cannot draw");
  SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
  return pixels;
}

// Calls |draw| with the runs of the columns from..to that lie outside the one left out, as first and last + 1.
template <typename Draw>
[[gnu::always_inline]] inline void drawOutside(int from, int to, std::pair<int, int> leftOut, const Draw& draw) {
  const int gapFrom = std::clamp(leftOut.first, from, to);
  const int gapTo = std::clamp(leftOut.second, gapFrom, to);
  if (from < gapFrom) draw(from, gapFrom);
  if (gapTo < to) draw(gapTo, to);
}

// Whether the patch is thinner either way than a 1024th of a pixel, and so covers no pixel by as much as half of the
// least share that one shows; stretched over less, its picture would take steps across a row that overflow. One of no
// width, one that its turn flattens, and one with a number that is not one are thinner still.
bool coversNothing(const Patch& patch) {
  constexpr double kThinnest = 1.0 / 1024;
  const Transform& toPixels = patch.toPixels;
  const double stretch = std::abs(toPixels.xAxis.x * toPixels.yAxis.y - toPixels.xAxis.y * toPixels.yAxis.x);
  const double across = std::abs(patch.box.width()) * stretch / toPixels.yScale();
  const double down = std::abs(patch.box.height()) * stretch / toPixels.xScale();
  return !(across >= kThinnest && down >= kThinnest);
}

}  // namespace

Canvas::Canvas(SDL_Window& window) : window_(window) {
  // Else SDL would make the window's surface a texture, and draw it through OpenGL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  fitWindow();
  isBlank_ = true;
}

Canvas::~Canvas() = default;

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
  return {.pixels = std::move(pixels), .size = size, .isOpaque = isOpaque, .serial = ++uploads_};
}

void Canvas::clear(const SDL_Rect& area) {
  fillOutsideHidden(area, [this](int y, int first, int last) {
    Pixel* const pixels = row(*pixels_, y);
    std::fill(pixels + first, pixels + last, Pixel{0});
  });
}

void Canvas::draw(const Bitmap* bitmap, const Patch& patch, bool covers) {
  const SDL_Surface* const source = bitmap ? bitmap->pixels.get() : nullptr;
  if ((bitmap && !source) || coversNothing(patch)) return;
  // An origin far off, with a box that brings the patch back, is taken to the middle of the box, and so are the places
  // that the pixels sample. Where that does not bring it near, it keeps the part of its move beyond the shift.
  constexpr double kFar = 1 << 20;
  const auto isNear = [](Point place) { return std::abs(place.x) <= kFar && std::abs(place.y) <= kFar; };
  if (!isNear(patch.toPixels.origin)) {
    const Point middle = patch.box.centre();
    Patch moved = patch;
    moved.box = {patch.box.left - middle.x, patch.box.top - middle.y, patch.box.right - middle.x,
                 patch.box.bottom - middle.y};
    moved.toPixels.origin = patch.toPixels(middle);
    if (isNear(moved.toPixels.origin)) return draw(bitmap, moved, covers);
  }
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
  Transform toPixels = patch.toPixels;
  if (isOnWholePixels) toPixels.origin = whole;
  Box bounds = toPixels(patch.box);
  if (isSoft) bounds = {bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1};
  const SDL_Rect area = pixelsIn(bounds, clip_);
  if (SDL_RectEmpty(&area)) return;
  const SDL_Point shift{static_cast<int>(std::clamp(whole.x, -kFar, kFar)),
                        static_cast<int>(std::clamp(whole.y, -kFar, kFar))};
  Patch local = patch;
  local.toPixels.xAxis = onGrid(patch.toPixels.xAxis);
  local.toPixels.yAxis = onGrid(patch.toPixels.yAxis);
  local.toPixels.origin = isOnWholePixels ? whole - Point{1.0 * shift.x, 1.0 * shift.y}
                                          : Point{std::round((origin.x - shift.x) * kFractions) / kFractions,
                                                  std::round((origin.y - shift.y) * kFractions) / kFractions};
  const Drawn* const drawn = bitmap && keepsDrawn_ ? drawnOnce(*bitmap, local, isSoft) : nullptr;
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

const Canvas::Drawn* Canvas::drawnOnce(const Bitmap& bitmap, const Patch& patch, bool isSoft) {
  // For all pictures together, enough for the ways in which a carried card and its shadow come to lie; beyond them,
  // the ways seen so far are forgotten, and the pixels laid on longest ago make room.
  constexpr std::size_t kMostWays = 512;
  const Transform& toPixels = patch.toPixels;
  const Uint32 colour =
      Uint32{patch.color.r} << 24 | Uint32{patch.color.g} << 16 | Uint32{patch.color.b} << 8 | Uint32{patch.color.a};
  const std::pair key{bitmap.serial,
                      std::array{patch.box.left, patch.box.top, patch.box.right, patch.box.bottom, patch.texels.left,
                                 patch.texels.top, patch.texels.right, patch.texels.bottom, toPixels.xAxis.x,
                                 toPixels.xAxis.y, toPixels.yAxis.x, toPixels.yAxis.y, toPixels.origin.x,
                                 toPixels.origin.y, patch.cornerRadius, static_cast<double>(colour)}};
  const auto known = drawn_.find(key);
  if (known == drawn_.end()) {
    if (drawn_.size() >= kMostWays) forgetDrawn();
    drawn_.emplace(key, Drawn{});
    return nullptr;
  }
  Drawn& drawn = known->second;
  drawn.lastUse = ++uses_;
  if (drawn.pixels) return &drawn;

  Box placed = toPixels(patch.box);
  if (isSoft) placed = {placed.left - 1, placed.top - 1, placed.right + 1, placed.bottom + 1};
  constexpr int kFar = 1 << 20;
  const SDL_Rect bounds = pixelsIn(placed, {-kFar, -kFar, 2 * kFar, 2 * kFar});
  // One that would take more than all together may, as a picture over a very large window might, is drawn straight.
  const auto pixelCount = static_cast<std::size_t>(bounds.w) * static_cast<std::size_t>(bounds.h);
  if (SDL_RectEmpty(&bounds) || pixelCount * sizeof(Pixel) > kMostDrawnBytes) return nullptr;
  Surface own = makePixels(bounds.w, bounds.h);
  const auto bytesOf = [](const Surface& pixels) {
    return static_cast<std::size_t>(pixels->h) * static_cast<std::size_t>(pixels->pitch);
  };
  const std::size_t bytes = bytesOf(own);
  while (drawnBytes_ + bytes > kMostDrawnBytes) {
    Drawn* oldest = nullptr;
    for (auto& [way, each] : drawn_) {
      if (each.pixels && (!oldest || each.lastUse < oldest->lastUse)) oldest = &each;
    }
    if (!oldest) break;
    drawnBytes_ -= bytesOf(oldest->pixels);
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
  drawnBytes_ += bytes;
  return &drawn;
}

void Canvas::forgetDrawn() {
  drawn_.clear();
  drawnBytes_ = 0;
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

SDL_Rect Canvas::opaquePart(const Bitmap& bitmap, const SDL_Rect& region) const { return opaquePartOf(bitmap, region); }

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
  // Where each column, and then each row, samples the texture.
  const UprightAxis alongColumns{toPixels.origin.x, toPixels.xAxis.x, box.left, box.width(),
                                 texels.left,       texels.right,     source->w};
  const UprightAxis alongRows{toPixels.origin.y, toPixels.yAxis.y, box.top,  box.height(),
                              texels.top,        texels.bottom,    source->h};
  alongColumns.stepsOf(area.x, area.w, columns_);
  alongRows.stepsOf(area.y, area.h, rows_);

  // The columns, and then the rows, that read only the texels of the flat part, and those that read any of the
  // inked part.
  const Bitmap::TexelParts parts = texelPartsOf(*bitmap, *source, texels);
  const auto isFlat = [](const TexelStep& step, int from, int size) {
    return step.first >= from && step.second >= from && step.first < from + size && step.second < from + size;
  };
  const auto isInked = [](const TexelStep& step, int from, int size) {
    return step.second >= from && step.first < from + size;
  };
  const TexelStep* const steps = columns_.data();
  const auto isColumnFlat = [&](const TexelStep& step) { return isFlat(step, parts.flat.x, parts.flat.w); };
  const TexelStep* const firstFlat = std::find_if(steps, steps + area.w, isColumnFlat);
  const TexelStep* const afterFlat = std::find_if_not(firstFlat, steps + area.w, isColumnFlat);
  const auto flatColumns = std::pair{static_cast<int>(firstFlat - steps), static_cast<int>(afterFlat - steps)};
  const auto isColumnInked = [&](const TexelStep& step) { return isInked(step, parts.inked.x, parts.inked.w); };
  const TexelStep* const firstInked = std::find_if(steps, steps + area.w, isColumnInked);
  const auto lastInked =
      std::find_if(std::make_reverse_iterator(steps + area.w), std::make_reverse_iterator(firstInked), isColumnInked);
  const auto inkedColumns = std::pair{static_cast<int>(firstInked - steps), static_cast<int>(lastInked.base() - steps)};

  // Each row of texels is filtered down first, as far as the columns drawn read it, and then across for each pixel.
  const bool isPlain = tint.shares == Tint{}.shares;
  const Pixel flatColour = isPlain ? parts.flatTexel : tint(parts.flatTexel, kWhole);
  mixed_.resize(static_cast<std::size_t>(source->w));
  texels_.resize(static_cast<std::size_t>(area.w));
  for (int y = 0; y < area.h; ++y) {
    const TexelStep& down = rows_[static_cast<std::size_t>(y)];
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
      const auto pairAt = [mixed](const TexelStep& across) {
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

      // Columns are counted before the move; only pointers within the row are formed.
      Pixel* const pixels = row(*pixels_, y + shift.y);
      const auto texelAt = texelsOfRow(centreY);
      const auto edge = [&](int first, int last) {
        for (int x = first; x < last; ++x) {
          const unsigned coverage = share(x + kHalfPixel, centreY);
          if (coverage == 0) continue;
          const Pixel texel = texelAt(x);
          Pixel& pixel = pixels[x + shift.x];
          if (texel != 0) pixel = over(tint(texel, coverage), pixel);
        }
      };
      const auto [hiddenFrom, hiddenTo] = hiddenRun(y + shift.y);
      const std::pair hidden{hiddenFrom - shift.x, hiddenTo - shift.x};
      drawOutside(from, wholeFrom, hidden, edge);
      drawOutside(wholeFrom, wholeTo, hidden, [&](int first, int last) {
        texelAt.each(first, last, texels_.data(), tinted);
        overRow(texels_.data(), pixels + (first + shift.x), last - first);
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

// Where the window could not be shown what was drawn, the next time shows it the whole frame, which the canvas keeps.
void Canvas::present(std::span<const SDL_Rect> areas) {
  if (std::exchange(isShownWhole_, false)) areas = {};
  SDL_Surface* const window = SDL_GetWindowSurface(&window_);
  bool isShown = window != nullptr;
  if (isShown && areas.empty()) {
    isShown =
        (!own_ || SDL_BlitSurface(own_.get(), nullptr, window, nullptr) == 0) && SDL_UpdateWindowSurface(&window_) == 0;
  } else if (isShown) {
    for (SDL_Rect area : areas) {
      SDL_Rect place = area;
      isShown = (!own_ || SDL_BlitSurface(own_.get(), &area, window, &place) == 0) && isShown;
    }
    isShown = SDL_UpdateWindowSurfaceRects(&window_, areas.data(), static_cast<int>(areas.size())) == 0 && isShown;
  }
  isShownWhole_ = !isShown;
}

Surface Canvas::readPixels() {
  SDL_Surface* const frame = own_ ? own_.get() : SDL_GetWindowSurface(&window_);
  Surface pixels(frame ? SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGB24, 0) : nullptr);
  if (!pixels) throwSdlError("cannot read the screen");
  return pixels;
}

}  // namespace qd
