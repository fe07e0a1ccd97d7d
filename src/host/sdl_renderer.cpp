#include "host/sdl_renderer.h"

#include <algorithm>
#include <ranges>

#include "host/frame_changes.h"
#include "host/gpu_target.h"
#include "host/occlusion.h"

namespace qd {
namespace {

// How many of the covers above an item are looked through: enough for a pile of cards, and few.
constexpr std::size_t kNearestCovers = 16;

// The one asked for, or else the other.
std::unique_ptr<Target> makeTarget(SDL_Window& window, Drawing drawing) {
  const auto make = [&window](Drawing way) -> std::unique_ptr<Target> {
    if (way == Drawing::Gpu) return std::make_unique<GpuTarget>(window);
    return std::make_unique<Canvas>(window);
  };
  try {
    return make(drawing);
  } catch (const std::runtime_error&) {
    return make(drawing == Drawing::Gpu ? Drawing::Processor : Drawing::Gpu);
  }
}

// Neighbours that lie half-way between two pixels must all go the same way, whatever their rounding errors.
double nearestPixel(double position) {
  constexpr double kBias = 1e-3;
  return std::round(position + kBias);
}

SDL_Rect wholePixels(const Box& box) {
  const auto whole = [](double position) { return static_cast<int>(nearestPixel(position)); };
  return {whole(box.left), whole(box.top), whole(box.right) - whole(box.left), whole(box.bottom) - whole(box.top)};
}

Box intersection(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool hasArea(const Box& box) { return box.width() > 0 && box.height() > 0; }

bool isSeen(const Patch& patch, const Box& clip) {
  return patch.toPixels.xScale() > 0 && patch.toPixels.yScale() > 0 && hasArea(patch.box) &&
         hasArea(intersection(patch.toPixels(patch.box), clip));
}

Uint8 toByte(double channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0, 1.0) * 255)); }

// Art that is drawn pixel for pixel would only be blurred by lying between pixels, so it is moved onto them.
bool snapToPixels(Patch& patch, const Box& region) {
  constexpr double kSlack = 0.1;
  const Box placed = patch.toPixels(patch.box);
  const bool isPixelForPixel = isUpright(patch.toPixels) && std::abs(placed.width() - region.width()) < kSlack &&
                               std::abs(placed.height() - region.height()) < kSlack;
  if (isPixelForPixel) {
    const Point shift{nearestPixel(placed.left) - placed.left, nearestPixel(placed.top) - placed.top};
    patch.toPixels.origin = patch.toPixels.origin + shift;
  }
  return isPixelForPixel;
}

// The patch, with the part of the bitmap that it shows.
Patch withTexels(const Bitmap& bitmap, const std::optional<Box>& region, Patch patch) {
  const auto [width, height] = bitmap.size;
  const Box source = region.value_or(Box{0, 0, width, height});
  // Filtering must not reach the pixels around a frame, or tiles would show their seams.
  const double inset = snapToPixels(patch, source) || !region ? 0 : 0.5;
  patch.texels = {(source.left + inset) / width, (source.top + inset) / height, (source.right - inset) / width,
                  (source.bottom - inset) / height};
  return patch;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window, TtfFonts& fonts, Drawing drawing)
    : fonts_(fonts), target_(makeTarget(window, drawing)), textures_(*target_, fonts) {
  canvas_ = dynamic_cast<Canvas*>(target_.get());
}

void SdlRenderer::takeShortcuts(bool isTaken) {
  takesShortcuts_ = isTaken;
  if (canvas_) canvas_->takeShortcuts(isTaken);
}

void SdlRenderer::draw(const DrawList& list) {
  if (canvas_) canvas_->fitWindow();
  const Size size = pixelSize();
  isWhole_ = true;
  areas_.clear();
  layered_ = 0;
  steadyFrames_ = 0;
  drawWithin(list, exposedItems(list), {0, 0, static_cast<int>(size.width), static_cast<int>(size.height)});
  textures_.dropUnused();
}

void SdlRenderer::drawChanges(const DrawList& list, const DrawList& last) {
  const bool isWhole = !canvas_ || canvas_->fitWindow() || list.size != last.size || list.background != last.background;
  if (isWhole || isWhole_) {
    draw(list);
    return;
  }
  const Transform toPixels = letterBox(list.size);
  std::vector<Box> changes = changedBoxes(last, list);
  for (Box& box : changes) box = toPixels(box);
  std::vector<SDL_Rect> areas = areasAround(changes, pixelSize());
  const std::vector<const DrawItem*> items = exposedItems(list);
  const auto same = static_cast<std::size_t>(std::ranges::mismatch(last.items, list.items).in2 - list.items.begin());
  int changedPixels = 0;
  for (const SDL_Rect& area : areas) changedPixels += area.w * area.h;
  keepLayer(list, items, same, changedPixels);
  // What lies above the layer keeps changing, and much of it is laid in the same ways again; once the layer goes, as
  // when a carried card is let go, so does what was kept for it.
  const bool keepsDrawn = takesShortcuts_ && layered_ > 0;
  if (!keepsDrawn && std::exchange(hasKeptDrawn_, false)) canvas_->forgetDrawn();
  hasKeptDrawn_ = hasKeptDrawn_ || keepsDrawn;
  canvas_->keepDrawn(keepsDrawn);
  for (const SDL_Rect& area : areas) drawWithin(list, items, area);
  canvas_->keepDrawn(false);
  areas_.insert(areas_.end(), areas.begin(), areas.end());
  textures_.dropUnused();
}

void SdlRenderer::present() {
  if (isWhole_ || !areas_.empty()) target_->present(isWhole_ ? std::span<const SDL_Rect>() : areas_);
  isWhole_ = false;
  areas_.clear();
}

// While the same items stay at the bottom for a few frames and little else changes, as while a card is carried, they
// are drawn once into the layer, and from then on only what lies above them is drawn.
void SdlRenderer::keepLayer(const DrawList& list, const std::vector<const DrawItem*>& items, std::size_t same,
                            int changedPixels) {
  constexpr std::size_t kSteadyFrames = 2;
  const auto seenBelow = [&items, &list](std::size_t count) {
    std::vector<std::size_t> seen;
    for (const DrawItem* item : items) {
      const auto index = static_cast<std::size_t>(item - list.items.data());
      if (index < count) seen.push_back(index);
    }
    return seen;
  };
  if (layered_ > same || (layered_ > 0 && seenBelow(layered_) != layeredSeen_)) layered_ = 0;
  steadyFrames_ = same == lastSame_ ? steadyFrames_ + 1 : 0;
  lastSame_ = same;
  const Size size = pixelSize();
  const bool isWorthIt = same > 0 && steadyFrames_ >= kSteadyFrames && changedPixels * 4 < size.width * size.height;
  if (layered_ == same || !isWorthIt) return;

  const std::vector<std::size_t> seen = seenBelow(same);
  std::vector<const DrawItem*> below(seen.size());
  std::ranges::transform(seen, below.begin(), [&list](std::size_t index) { return &list.items[index]; });
  layered_ = 0;
  canvas_->drawIntoLayer(true);
  drawWithin(list, below, {0, 0, static_cast<int>(size.width), static_cast<int>(size.height)});
  canvas_->drawIntoLayer(false);
  layered_ = same;
  layeredSeen_ = seen;
}

// Everything that the area shows, from black up, or from the layer up.
void SdlRenderer::drawWithin(const DrawList& list, const std::vector<const DrawItem*>& items, const SDL_Rect& area) {
  const Transform toPixels = letterBox(list.size);
  const Box content{0, 0, list.size.width, list.size.height};
  const DrawItem background{.box = content, .color = list.background};
  std::vector<const DrawItem*> drawn;
  if (layered_ > 0) {
    std::ranges::copy_if(items, std::back_inserter(drawn), [this, &list](const DrawItem* item) {
      return static_cast<std::size_t>(item - list.items.data()) >= layered_;
    });
  } else {
    if (list.background != kBlack) drawn.push_back(&background);
    drawn.insert(drawn.end(), items.begin(), items.end());
  }

  const Box within{static_cast<double>(area.x), static_cast<double>(area.y), static_cast<double>(area.x + area.w),
                   static_cast<double>(area.y + area.h)};
  const bool isLeavingOut = canvas_ && takesShortcuts_;
  const std::vector<std::optional<Cover>> hidden =
      isLeavingOut ? coversOver(drawn, within, toPixels) : std::vector<std::optional<Cover>>(drawn.size() + 1);
  if (isLeavingOut) canvas_->hide(hidden.front());
  if (layered_ > 0) {
    canvas_->copyFromLayer(area);
  } else {
    target_->clear(area);
  }
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const DrawItem& item = *drawn[i];
    const Box clip = intersection(content, item.clip.value_or(content));
    if (!hasArea(clip)) continue;
    if (isLeavingOut) canvas_->hide(hidden[i + 1]);
    drawItem(item, toPixels, intersection(toPixels(clip), within));
  }
  if (isLeavingOut) canvas_->hide(std::nullopt);
}

// For what lies under all the items in the area, and then for each item, the nearest item above that is sure to cover
// some of it with opaque pixels, if any is.
std::vector<std::optional<Cover>> SdlRenderer::coversOver(const std::vector<const DrawItem*>& items, const Box& area,
                                                          const Transform& toPixels) {
  std::vector<std::optional<Cover>> under(items.size() + 1);
  std::vector<std::pair<Box, Cover>> above;  // with the pixels around each, nearest last
  const auto nearestOver = [&above](const Box& seen) -> std::optional<Cover> {
    const auto nearby = above | std::views::reverse | std::views::take(kNearestCovers);
    const auto nearest =
        std::ranges::find_if(nearby, [&seen](const auto& cover) { return hasArea(intersection(cover.first, seen)); });
    return nearest == nearby.end() ? std::nullopt : std::optional(nearest->second);
  };
  for (std::size_t i = items.size(); i-- > 0;) {
    const DrawItem& item = *items[i];
    under[i + 1] = nearestOver((toPixels * item.toScreen)(item.box));
    if (std::optional<Cover> cover = coverOf(item, toPixels)) above.emplace_back(cover->toPixels(cover->box), *cover);
  }
  under.front() = nearestOver(area);
  return under;
}

// The part of an item that it draws with opaque pixels, for certain, if it is a picture drawn as it is.
std::optional<Cover> SdlRenderer::coverOf(const DrawItem& item, const Transform& toPixels) {
  const auto* const sprite = std::get_if<std::shared_ptr<const Sprite>>(&item.content);
  if (!sprite || item.clip) return std::nullopt;
  const Patch plain = patchOf(item, toPixels);
  const SDL_Color& color = plain.color;
  if ((color.r & color.g & color.b & color.a) != 0xFF) return std::nullopt;
  const Bitmap& bitmap = textures_.picture((*sprite)->picture);
  if (!bitmap) return std::nullopt;
  const Patch patch = withTexels(bitmap, (*sprite)->region, plain);
  const auto [width, height] = bitmap.size;
  const SDL_Rect opaque =
      canvas_->opaquePart(bitmap, wholePixels((*sprite)->region.value_or(Box{0, 0, width, height})));
  if (SDL_RectEmpty(&opaque)) return std::nullopt;

  // Filtering reads a texel beyond its place either way, and two from the copy half as large.
  constexpr double kReach = 2 + 1.0 / 64;
  const auto toBox = [](double texel, double size, double from, double to, double boxFrom, double boxTo) {
    return std::lerp(boxFrom, boxTo, (texel / size - from) / (to - from));
  };
  const Box& texels = patch.texels;
  const Box& box = patch.box;
  const double left = toBox(opaque.x + kReach, width, texels.left, texels.right, box.left, box.right);
  const double right = toBox(opaque.x + opaque.w - kReach, width, texels.left, texels.right, box.left, box.right);
  const double top = toBox(opaque.y + kReach, height, texels.top, texels.bottom, box.top, box.bottom);
  const double bottom = toBox(opaque.y + opaque.h - kReach, height, texels.top, texels.bottom, box.top, box.bottom);
  const Box covered =
      intersection({std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)}, box);
  if (!hasArea(covered)) return std::nullopt;
  return Cover{covered, patch.toPixels};
}

Transform SdlRenderer::letterBox(Size content) const {
  const Size pixels = pixelSize();
  const double scale = std::min(pixels.width / content.width, pixels.height / content.height);
  const Point corner{nearestPixel((pixels.width - content.width * scale) / 2),
                     nearestPixel((pixels.height - content.height * scale) / 2)};
  return Transform::of(corner, 0, scale, scale);
}

void SdlRenderer::drawItem(const DrawItem& item, const Transform& toPixels, const Box& clip) {
  Patch patch = patchOf(item, toPixels);
  const SDL_Rect clipRect = wholePixels(clip);
  if (patch.color.a == 0 || !isSeen(patch, clip) || SDL_RectEmpty(&clipRect)) return;
  target_->setClip(clipRect);

  if (const auto* const sprite = std::get_if<std::shared_ptr<const Sprite>>(&item.content)) {
    drawBitmap(textures_.picture((*sprite)->picture), (*sprite)->region, patch);
  } else if (const auto* const block = std::get_if<std::shared_ptr<const TextBlock>>(&item.content)) {
    drawText(*block, patch, clip);
  } else {
    patch.cornerRadius = std::get<Fill>(item.content).cornerRadius;
    target_->draw(nullptr, patch, false);
  }
}

void SdlRenderer::drawText(const std::shared_ptr<const TextBlock>& block, const Patch& whole, const Box& clip) {
  const double density = std::max(whole.toPixels.xScale(), whole.toPixels.yScale());
  const double lineHeight = fonts_.lineHeight(block->font);
  for (std::size_t i = 0; i < block->lines.size(); ++i) {
    const double lineTop = whole.box.top + lineHeight * static_cast<double>(i);
    Patch patch = whole;
    patch.box.top = lineTop;
    patch.box.bottom = lineTop + lineHeight;
    if (!isSeen(patch, clip)) continue;

    const LineBitmap& line = textures_.line(block, i, density);
    const Size size = line.bitmap.size * (1 / density);
    const double left = whole.box.left;
    const double top = lineTop + fonts_.baseline(block->font) - line.baseline / density;
    patch.box = {left, top, left + size.width, top + size.height};
    drawBitmap(line.bitmap, std::nullopt, patch);
  }
}

void SdlRenderer::drawBitmap(const Bitmap& bitmap, const std::optional<Box>& region, const Patch& patch) {
  if (!bitmap) return;
  const Patch textured = withTexels(bitmap, region, patch);
  const bool covers = bitmap.isOpaque && patch.color.a == SDL_ALPHA_OPAQUE && isUpright(textured.toPixels);
  target_->draw(&bitmap, textured, covers);
}

Patch SdlRenderer::patchOf(const DrawItem& item, const Transform& toPixels) const {
  const auto tint = [&](double alpha) {
    const double share = target_->isPremultiplied() ? alpha : 1;
    const Color& color = item.color;
    return SDL_Color{toByte(color.red * share), toByte(color.green * share), toByte(color.blue * share), toByte(alpha)};
  };
  return {.box = item.box,
          .toPixels = toPixels * item.toScreen,
          .color = tint(std::min(item.color.alpha * item.alpha, 1.0)),
          .edgeColor = tint(0)};
}

}  // namespace qd
