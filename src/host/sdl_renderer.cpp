#include "host/sdl_renderer.h"

#include "host/occlusion.h"

namespace qd {
namespace {

SDL_Renderer* createRenderer(SDL_Window& window) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) throwSdlError("cannot draw");
  return renderer;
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

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window, TtfFonts& fonts)
    : fonts_(fonts), renderer_(createRenderer(window)), textures_(*renderer_, fonts) {}

void SdlRenderer::draw(const DrawList& list) {
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());

  const Transform toPixels = letterBox(list.size);
  const Box content{0, 0, list.size.width, list.size.height};
  const auto drawClipped = [&](const DrawItem& item) {
    const Box clip = intersection(content, item.clip.value_or(content));
    if (hasArea(clip)) drawItem(item, toPixels, toPixels(clip));
  };
  if (list.background != kBlack) drawClipped({.box = content, .color = list.background});
  for (const DrawItem* item : exposedItems(list)) drawClipped(*item);
  textures_.dropUnused();
}

Surface SdlRenderer::readPixels() {
  const Size size = pixelSize();
  Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 0,
                                                SDL_PIXELFORMAT_RGB24));
  if (!pixels ||
      SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) != 0) {
    throwSdlError("cannot read the screen");
  }
  return pixels;
}

Size SdlRenderer::pixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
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
  SDL_RenderSetClipRect(renderer_.get(), &clipRect);

  if (const auto* const sprite = std::get_if<std::shared_ptr<const Sprite>>(&item.content)) {
    drawBitmap(textures_.picture((*sprite)->picture), (*sprite)->region, patch);
  } else if (const auto* const block = std::get_if<std::shared_ptr<const TextBlock>>(&item.content)) {
    drawText(*block, patch, clip);
  } else {
    patch.cornerRadius = std::get<Fill>(item.content).cornerRadius;
    SDL_SetRenderDrawBlendMode(renderer_.get(), textures_.blendMode());
    mesh_.draw(*renderer_, nullptr, patch);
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

void SdlRenderer::drawBitmap(const Bitmap& bitmap, const std::optional<Box>& region, Patch patch) {
  if (!bitmap.texture) return;
  const auto [width, height] = bitmap.size;
  const Box source = region.value_or(Box{0, 0, width, height});
  // Filtering must not reach the pixels around a frame, or tiles would show their seams.
  const double inset = snapToPixels(patch, source) || !region ? 0 : 0.5;
  patch.texels = {(source.left + inset) / width, (source.top + inset) / height, (source.right - inset) / width,
                  (source.bottom - inset) / height};

  const bool covers = bitmap.isOpaque && patch.color.a == SDL_ALPHA_OPAQUE && isUpright(patch.toPixels);
  SDL_SetTextureBlendMode(bitmap.texture.get(), covers ? SDL_BLENDMODE_NONE : textures_.blendMode());
  mesh_.draw(*renderer_, bitmap.texture.get(), patch);
}

Patch SdlRenderer::patchOf(const DrawItem& item, const Transform& toPixels) const {
  const auto tint = [&](double alpha) {
    const double share = textures_.isPremultiplied() ? alpha : 1;
    const Color& color = item.color;
    return SDL_Color{toByte(color.red * share), toByte(color.green * share), toByte(color.blue * share), toByte(alpha)};
  };
  return {.box = item.box,
          .toPixels = toPixels * item.toScreen,
          .color = tint(std::min(item.color.alpha * item.alpha, 1.0)),
          .edgeColor = tint(0)};
}

}  // namespace qd
