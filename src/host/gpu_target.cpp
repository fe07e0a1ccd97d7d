/*
 * Keeps one renderer for the window and draws patches through it as triangles, with textures made
 * from uploaded surfaces. The constructor settles the blend mode once, and isPremultiplied() tells
 * callers which kind of colours that mode expects. A clip set before clear() no longer holds after
 * it.
 */
#include "host/gpu_target.h"

namespace qd {
namespace {

SDL_Renderer* createRenderer(SDL_Window& window) {
  // SDL reads this hint while it makes the renderer, so it has to come first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) throwSdlError("cannot draw");
  return renderer;
}

// Premultiplied colours are added to what shows through: 128 at half alpha over 100 gives about
// 178. Not every renderer can do this, and setting the mode is the test; where it fails, SDL's own
// blending for plain colours serves.
SDL_BlendMode bestBlendMode(SDL_Renderer& renderer) {
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  return SDL_SetRenderDrawBlendMode(&renderer, premultiplied) == 0 ? premultiplied : SDL_BLENDMODE_BLEND;
}

}  // namespace

GpuTarget::GpuTarget(SDL_Window& window) : renderer_(createRenderer(window)), blendMode_(bestBlendMode(*renderer_)) {}

Size GpuTarget::pixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

Bitmap GpuTarget::upload(Surface rgba, bool isOpaque) {
  Texture texture(
      SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, rgba->w, rgba->h));
  if (!texture) return {};
  SDL_UpdateTexture(texture.get(), nullptr, rgba->pixels, rgba->pitch);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return {.texture = std::move(texture),
          .size = {static_cast<double>(rgba->w), static_cast<double>(rgba->h)},
          .isOpaque = isOpaque};
}

void GpuTarget::clear(const SDL_Rect& area) {
  // A clip left by setClip() would cut the fill short.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(renderer_.get(), &area);
}

void GpuTarget::draw(const Bitmap* bitmap, const Patch& patch, bool covers) {
  if (!bitmap) {
    // Without a texture SDL blends by the renderer's own mode, which clear() leaves at none, so it
    // is set for every such patch.
    SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode_);
    mesh_.draw(*renderer_, nullptr, patch);
    return;
  }
  SDL_SetTextureBlendMode(bitmap->texture.get(), covers ? SDL_BLENDMODE_NONE : blendMode_);
  mesh_.draw(*renderer_, bitmap->texture.get(), patch);
}

Surface GpuTarget::readPixels() {
  const Size size = pixelSize();
  Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 0,
                                                SDL_PIXELFORMAT_RGB24));
  if (!pixels ||
      SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, pixels->pixels, pixels->pitch) != 0) {
    throwSdlError("cannot read the screen");
  }
  return pixels;
}

}  // namespace qd
