// Where a frame's patches are drawn: the GPU through SDL's renderer, or pixels that the processor keeps.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>

#include "host/mesh.h"
#include "host/sdl.h"

namespace qd {

// A picture or a line of text, ready to be drawn by the target that made it.
struct Bitmap {
  Texture texture;             // on the GPU
  Surface pixels;              // on the processor, as ARGB8888 with premultiplied alpha
  mutable Surface halfPixels;  // the same at half the size, made when first drawn that small
  Size size;                   // in pixels
  bool isOpaque = false;
  // On the processor: for each region asked about, as x, y, width and height, the part of it whose texels are opaque.
  mutable std::map<std::array<int, 4>, SDL_Rect> opaqueParts;
  // Two more parts of a region, with a fifth number that tells whether of the copy half as large: the part whose texels
  // are all one, with that texel, and the smallest that holds every texel that is not clear. And how far a channel
  // steps at most between two neighbouring texels, or at the edge to the clear that lies beyond it.
  struct TexelParts {
    SDL_Rect flat{};
    std::uint32_t flatTexel = 0;
    SDL_Rect inked{};
    int steepest = 0xFF;
  };
  mutable std::map<std::array<int, 5>, TexelParts> texelParts;
  // On the processor, which of the canvas's pictures this is: what it keeps drawn of a picture is known by this.
  std::uint64_t serial = 0;

  explicit operator bool() const { return texture || pixels; }
};

class Target {
 public:
  Target() = default;
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  virtual ~Target() = default;

  virtual Size pixelSize() const = 0;

  // Colours are multiplied by their alpha wherever the target can blend such, because filtering then draws no fringe
  // from the colour of clear pixels.
  virtual bool isPremultiplied() const = 0;

  // Takes RGBA32 pixels, premultiplied if the target is.
  virtual Bitmap upload(Surface rgba, bool isOpaque) = 0;

  virtual void setClip(const SDL_Rect& clip) = 0;
  // Makes the area black, unclipped.
  virtual void clear(const SDL_Rect& area) = 0;
  // Draws a patch of the bitmap, or of the patch's colour without one. One that covers replaces what lies under it.
  virtual void draw(const Bitmap* bitmap, const Patch& patch, bool covers) = 0;

  // Shows these areas of what has been drawn, or all of it.
  virtual void present(std::span<const SDL_Rect> areas) = 0;
  // As RGB24.
  virtual Surface readPixels() = 0;
};

}  // namespace qd
