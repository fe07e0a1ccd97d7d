// Draws through SDL's renderer, on OpenGL where there is any: every frame whole, for a GPU that draws it at once.
#pragma once

#include "host/target.h"

namespace qd {

class GpuTarget final : public Target {
 public:
  // Throws std::runtime_error when the window cannot be drawn in.
  explicit GpuTarget(SDL_Window& window);

  Size pixelSize() const override;
  bool isPremultiplied() const override { return blendMode_ != SDL_BLENDMODE_BLEND; }
  Bitmap upload(Surface rgba, bool isOpaque) override;

  void setClip(const SDL_Rect& clip) override { SDL_RenderSetClipRect(renderer_.get(), &clip); }
  void clear(const SDL_Rect& area) override;
  void draw(const Bitmap* bitmap, const Patch& patch, bool covers) override;

  void present(std::span<const SDL_Rect> /*areas*/) override { SDL_RenderPresent(renderer_.get()); }
  Surface readPixels() override;

 private:
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  SDL_BlendMode blendMode_;
  Mesh mesh_;
};

}  // namespace qd
