// Draws a frame into a window, letter-boxed: the whole of it through OpenGL where a GPU draws, and only what changed on
// the processor, where every pixel counts.
#pragma once

#include <memory>
#include <vector>

#include "engine/ports.h"
#include "host/canvas.h"
#include "host/textures.h"

namespace qd {

enum class Drawing { Gpu, Processor };

class SdlRenderer : public Renderer {
 public:
  // Draws on the processor if there is no OpenGL.
  SdlRenderer(SDL_Window& window, TtfFonts& fonts, Drawing drawing);

  Drawing drawing() const { return canvas_ ? Drawing::Processor : Drawing::Gpu; }

  // Draws out of sight; the frame is then presented or read.
  void draw(const DrawList& list) override;
  // The same, given the frame that was drawn last: on the processor, only what differs from it.
  void drawChanges(const DrawList& list, const DrawList& last);
  // Shows what was drawn since the last time.
  void present();
  Surface readPixels() { return target_->readPixels(); }

  // On the processor, what an opaque item covers of those under it is not drawn, where a picture's texels are all one
  // or all clear they are not filtered, and what lies above the layer in a way seen before is laid on as it was drawn
  // then; unless asked otherwise, for pixels to compare with.
  void takeShortcuts(bool isTaken);

  Size pixelSize() const { return target_->pixelSize(); }

  // From content units to the window's pixels.
  Transform letterBox(Size content) const;

 private:
  void drawWithin(const DrawList& list, const std::vector<const DrawItem*>& items, const SDL_Rect& area);
  void keepLayer(const DrawList& list, const std::vector<const DrawItem*>& items, std::size_t same, int changedPixels);
  void drawItem(const DrawItem& item, const Transform& toPixels, const Box& clip);
  void drawText(const std::shared_ptr<const TextBlock>& block, const Patch& whole, const Box& clip);
  void drawBitmap(const Bitmap& bitmap, const std::optional<Box>& region, const Patch& patch);
  std::vector<std::optional<Cover>> coversOver(const std::vector<const DrawItem*>& items, const Box& area,
                                               const Transform& toPixels);
  std::optional<Cover> coverOf(const DrawItem& item, const Transform& toPixels);
  Patch patchOf(const DrawItem& item, const Transform& toPixels) const;

  TtfFonts& fonts_;
  Canvas* canvas_ = nullptr;  // the target, when it is the processor
  std::unique_ptr<Target> target_;
  Textures textures_;
  bool takesShortcuts_ = true;
  bool isWhole_ = false;  // what is to be presented: the whole frame, or the areas
  std::vector<SDL_Rect> areas_;
  // The canvas's layer holds the first so many items of the list, drawn while these of them were seen.
  std::size_t layered_ = 0;
  bool hasKeptDrawn_ = false;  // whether the canvas may keep patches drawn on their own
  std::vector<std::size_t> layeredSeen_;
  std::size_t lastSame_ = 0;      // how many items at the bottom of the last frame were the same as in the one before
  std::size_t steadyFrames_ = 0;  // for which that has not changed
};

}  // namespace qd
