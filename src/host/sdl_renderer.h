// Draws a frame into a window, letter-boxed: with OpenGL where there is any, and in software otherwise.
#pragma once

#include "engine/ports.h"
#include "host/mesh.h"
#include "host/sdl.h"
#include "host/textures.h"

namespace qd {

class SdlRenderer : public Renderer {
 public:
  SdlRenderer(SDL_Window& window, TtfFonts& fonts);

  // Draws out of sight; the frame is then presented or read.
  void draw(const DrawList& list) override;
  void present() { SDL_RenderPresent(renderer_.get()); }
  Surface readPixels();

  Size pixelSize() const;

  // From content units to the window's pixels.
  Transform letterBox(Size content) const;

 private:
  void drawItem(const DrawItem& item, const Transform& toPixels, const Box& clip);
  void drawText(const std::shared_ptr<const TextBlock>& block, const Patch& whole, const Box& clip);
  void drawBitmap(const Bitmap& bitmap, const std::optional<Box>& region, Patch patch);
  Patch patchOf(const DrawItem& item, const Transform& toPixels) const;

  TtfFonts& fonts_;
  Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Textures textures_;
  Mesh mesh_;
};

}  // namespace qd
