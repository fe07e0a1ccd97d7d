// Finished pixels with straight alpha, and the files that they are written to.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "assets/geometry.h"

namespace qd::assets {

class Bitmap {
 public:
  explicit Bitmap(Size size);
  // Transparent pixels next to the drawing take its colour, or a filtered texture would show a dark fringe.
  explicit Bitmap(cairo_surface_t* drawing);

  // Copies `source` to (left, top) and repeats its border pixels `margin` times around it, so that a tiled or
  // stretched frame never picks up its neighbour.
  void place(const Bitmap& source, int left, int top, int margin);

  // As JPEG when the name ends in ".jpg", else as PNG.
  void write(const std::filesystem::path& file) const;

 private:
  struct Pixel {
    std::uint8_t red, green, blue, alpha;
  };

  Pixel* row(int y) { return &pixels_[static_cast<size_t>(y) * size_.width]; }
  const Pixel* row(int y) const { return &pixels_[static_cast<size_t>(y) * size_.width]; }
  void bleed();
  void writePng(std::FILE* file) const;
  void writeJpeg(std::FILE* file) const;

  Size size_;
  std::vector<Pixel> pixels_;
};

}  // namespace qd::assets
