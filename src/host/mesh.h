// Turns boxes into triangles on the screen. Slanted and curved edges fade out over one pixel, which smooths them on
// any renderer; upright ones stay hard, so that tiles meet without a seam.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "host/sdl.h"

namespace qd {

struct Patch {
  Box box;
  Transform toPixels;
  double cornerRadius = 0;
  Box texels;  // the part of the texture that is stretched over the box, in fractions of its size
  SDL_Color color{};
  SDL_Color edgeColor{};  // the same, made clear
};

inline bool isUpright(const Transform& transform) {
  constexpr double kSlack = 1e-6;
  return std::abs(transform.xAxis.y) < kSlack && std::abs(transform.yAxis.x) < kSlack;
}

class Mesh {
 public:
  void draw(SDL_Renderer& renderer, SDL_Texture* texture, const Patch& patch);

 private:
  void addOutline(const Patch& patch, double outsetPixels, SDL_Color color);

  // Kept between patches for their memory.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace qd
