// Draws on the processor, straight into the window's own surface, which needs no OpenGL and keeps its pixels from frame
// to frame, so that a frame need only draw what changed. Every pixel is worked out from its centre alone, so a patch
// leaves the same pixels however it is clipped.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "host/target.h"

namespace qd {

struct TexelStep;  // where a column or a row of pixels samples a picture

// A part of the screen that a patch drawn later is sure to cover with opaque pixels: a box, in the space that the
// transform maps to pixels.
struct Cover {
  Box box;
  Transform toPixels;
};

class Canvas final : public Target {
 public:
  // Throws std::runtime_error when the window has no surface of its own.
  explicit Canvas(SDL_Window& window);
  ~Canvas() override;

  // Takes the window's surface again if it changed, as it does with the window's size. Tells whether the pixels hold
  // no frame yet, or lost it.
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

  // The region of the bitmap less the same margin on every side, the narrowest that leaves only opaque texels; empty
  // if there is none.
  SDL_Rect opaquePart(const Bitmap& bitmap, const SDL_Rect& region) const;
  // Leaves out, from the patches drawn until the next call, the pixels whose centres lie more than half a pixel inside
  // the box, for a patch drawn later covers them with opaque ones.
  void hide(const std::optional<Cover>& cover);
  // Where the texels that a pixel is filtered from are all one, as they are in the middle of many pictures, that
  // texel is laid on it straight, and where they are all clear, as around a shadow, the pixel is left alone; unless
  // asked otherwise. Either makes the same pixel.
  void takeShortcuts(bool isTaken) { takesShortcuts_ = isTaken; }
  // While on, a picture that is laid in the same way again, as a carried card is, is drawn once on its own and then
  // only laid on: the same pixels. What is kept of all pictures together takes no more than this many bytes.
  void keepDrawn(bool isKept) { keepsDrawn_ = isKept; }
  static constexpr std::size_t kMostDrawnBytes = std::size_t{32} << 20;
  std::size_t drawnBytes() const { return drawnBytes_; }
  // Lets go of all that was kept.
  void forgetDrawn();

 private:
  // A patch that lies within a pixel of the first, drawn moved along by |shift| whole pixels; |area| is before that
  // move.
  void drawMoved(const Bitmap* bitmap, const Patch& patch, const SDL_Rect& area, SDL_Point shift, bool covers,
                 bool isSoft);
  void drawUpright(const Bitmap* bitmap, const Patch& patch, const SDL_Rect& area, SDL_Point shift, bool covers);
  void drawSoft(const Bitmap* bitmap, const Patch& patch, const SDL_Rect& area, SDL_Point shift);
  // A patch of a picture drawn once, in pixels of its own.
  struct Drawn {
    SDL_Rect bounds{};  // in pixels, less the whole pixels by which the patch was moved
    Surface pixels;     // premultiplied, as they are laid on; none yet for a way seen once
    std::uint64_t lastUse = 0;
  };
  // The pixels of such a patch drawn on their own, if it was asked for in that way before.
  const Drawn* drawnOnce(const Bitmap& bitmap, const Patch& patch, bool isSoft);
  Bitmap::TexelParts texelPartsOf(const Bitmap& bitmap, const SDL_Surface& source, const Box& texels) const;
  // The columns of a row that are left out, as first and last + 1.
  std::pair<int, int> hiddenRun(int y) const;
  // Calls |fill| with each row of the area, as far as it lies on the pixels, and each of its runs that is not left out.
  template <typename Fill>
  void fillOutsideHidden(const SDL_Rect& area, const Fill& fill) const;

  SDL_Window& window_;
  // Which surface the window had: its address, that of its pixels, and its size.
  using WindowSurface = std::tuple<const SDL_Surface*, const void*, int, int>;
  WindowSurface windowSurface_;
  Surface own_;                    // the frame, where the window's own surface lays out its pixels otherwise
  SDL_Surface* screen_ = nullptr;  // the frame: the window's own surface, or the pixels above; XRGB8888
  Surface layer_;                  // the same size and layout
  SDL_Surface* pixels_ = nullptr;  // what is drawn on: the frame or the layer
  bool isBlank_ = true;
  bool isShownWhole_ = false;  // next time, as the window may not show the last frame
  SDL_Rect clip_{};
  // What is left out: the distances of a pixel's centre from the cover's middle, along each of its sides, as
  // constant + per x * x + per y * y, and how far each may go.
  struct Hidden {
    std::array<double, 3> along;
    std::array<double, 3> athwart;
    double halfWidth = 0;
    double halfHeight = 0;
  };
  std::optional<Hidden> hidden_;
  bool takesShortcuts_ = true;
  bool keepsDrawn_ = false;
  std::uint64_t uploads_ = 0;
  // The patches drawn on their own, for a way of laying a picture that came again: by the picture, and by the patch's
  // box, its texels, its turn and size, where its pixels lie within a pixel, its corners and its colour.
  std::map<std::pair<std::uint64_t, std::array<double, 16>>, Drawn> drawn_;
  std::size_t drawnBytes_ = 0;
  std::uint64_t uses_ = 0;          // of the patches drawn on their own
  std::vector<TexelStep> columns_;  // kept between patches for their memory
  std::vector<TexelStep> rows_;
  std::vector<std::uint32_t> mixed_;   // a row of texels, filtered down
  std::vector<std::uint32_t> texels_;  // the texels of a run of pixels, filtered, before they are laid on them
};

}  // namespace qd
