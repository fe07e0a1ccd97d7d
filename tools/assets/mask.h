// The coverage of a shape, pixel by pixel: what shadows, outlines and reliefs are made from.
#pragma once

#include <cairo.h>

#include <vector>

#include "engine/handle.h"

namespace qd::assets {

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;

// Lengths are in the units of the frame list.
class Mask {
 public:
  // From an 8-bit surface that has `scale` pixels per unit.
  Mask(cairo_surface_t* coverage, double scale);

  // A Gaussian blur with the standard deviation `sigma`.
  Mask blurred(double sigma) const;
  Mask grown(double reach) const;
  Mask inverted() const;

  // With its edge rounded off over `bevel`: where the shape faces the light from above, and where it faces away.
  Mask lit(double bevel) const { return sloping(bevel, 1); }
  Mask shaded(double bevel) const { return sloping(bevel, -1); }

  Surface surface() const;

 private:
  Mask(int width, int height, double scale);

  float& at(int x, int y) { return values_[y * width_ + x]; }
  // Beyond its border a mask goes on as it ends.
  float near(int x, int y) const;
  Mask blurredAndTransposed(const std::vector<float>& weights) const;
  Mask sloping(double bevel, int direction) const;

  int width_;
  int height_;
  double scale_;
  std::vector<float> values_;
};

}  // namespace qd::assets
