// Draws on the processor, into pixels that are kept from frame to frame so that a frame need only draw what changed,
// and shows them through the window's own surface, which needs no OpenGL. Every pixel is worked out from its centre
// alone, so a patch leaves the same pixels however it is clipped.
#pragma once

#include <vector>

#include "host/target.h"

namespace qd {

class Canvas final : public Target {
 public:
  // Throws std::runtime_error when the window has no surface of its own.
  explicit Canvas(SDL_Window& window);

  // Makes the pixels as large as the window. Tells whether they hold no frame yet, or lost it.
  bool fitWindow();

  Size pixelSize() const override;
  bool isPremultiplied() const override { return true; }
  Bitmap upload(Surface rgba, bool isOpaque) override;

  void setClip(const SDL_Rect& clip) override { clip_ = clip; }
  void clear(const SDL_Rect& area) override;
  void draw(const Bitmap* bitmap, const Patch& patch, bool covers) override;

  void present(std::span<const SDL_Rect> areas) override;
  Surface readPixels() override;

  // A second set of pixels, for what lies under the items that keep changing, such as a carried card: drawn once, and
  // then copied wherever those items have been.
  void drawIntoLayer(bool isInto);
  void copyFromLayer(const SDL_Rect& area);

 private:
  // A texel's place and its share of the next one, for each column or row of pixels.
  struct Step {
    int first = 0;
    int second = 0;
    unsigned share = 0;  // of 256
  };

  void drawUpright(const SDL_Surface* source, const Patch& patch, const SDL_Rect& area, bool covers);
  void drawSoft(const Bitmap* bitmap, const Patch& patch, const SDL_Rect& area);

  SDL_Window& window_;
  Surface pixels_;  // XRGB8888
  Surface layer_;   // the same
  bool isBlank_ = true;
  SDL_Rect clip_{};
  std::vector<Step> columns_;  // kept between patches for their memory
  std::vector<Step> rows_;
};

}  // namespace qd
