/*
 * Computes effects on a grid of coverage values from 0 to 1, read from an 8-bit Cairo surface and
 * written back to one. Each operation leaves its mask unchanged and returns a new one, so they can
 * be chained. Lengths are multiplied by the scale to get pixels, which keeps an effect the same at
 * every resolution. Reliefs build on the blur: they are the slopes of a blurred copy.
 */
#include "assets/mask.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "assets/geometry.h"

namespace qd::assets {
namespace {

// The way that light travels over the picture: down, and a little to the right.
constexpr Point kLight{0.4, 0.92};
// Brings the steepest slope of a blurred edge to 1.
constexpr double kSlopeGain = 2.5;

unsigned char* rowOf(cairo_surface_t* surface, int y) {
  // Cairo may pad its rows, so the step is the stride and not the width.
  return cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
}

std::vector<float> gaussianWeights(double sigma) {
  // Beyond three standard deviations the curve is close to nothing. A sigma of 1 gives a reach of
  // 3 and so 7 weights.
  const int reach = static_cast<int>(std::ceil(3 * sigma));
  std::vector<float> weights;
  for (int i = -reach; i <= reach; ++i) weights.push_back(static_cast<float>(std::exp(-i * i / (2 * sigma * sigma))));
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0F);
  // With a sum of 1, the blur leaves flat areas as they are.
  for (float& weight : weights) weight /= total;
  return weights;
}

}  // namespace

Mask::Mask(int width, int height, double scale)
    : width_(width), height_(height), scale_(scale), values_(static_cast<size_t>(width) * height) {}

Mask::Mask(cairo_surface_t* coverage, double scale)
    : Mask(cairo_image_surface_get_width(coverage), cairo_image_surface_get_height(coverage), scale) {
  // Finishes pending drawing before the pixels are read directly.
  cairo_surface_flush(coverage);
  for (int y = 0; y < height_; ++y) {
    std::transform(rowOf(coverage, y), rowOf(coverage, y) + width_, &at(0, y),
                   [](unsigned char value) { return value / 255.0F; });
  }
}

Mask Mask::blurred(double sigma) const {
  // Also keeps gaussianWeights from dividing by zero.
  if (sigma <= 0) return *this;
  const std::vector<float> weights = gaussianWeights(sigma * scale_);
  // The first pass turns 100 by 40 into 40 by 100, and the second turns it back.
  return blurredAndTransposed(weights).blurredAndTransposed(weights);
}

Mask Mask::grown(double reach) const {
  const double radius = reach * scale_;
  const int steps = static_cast<int>(std::ceil(radius));
  Mask result = *this;
  for (int dy = -steps; dy <= steps; ++dy) {
    for (int dx = -steps; dx <= steps; ++dx) {
      // A pixel just out of reach still counts in part, which keeps the new edge smooth.
      const auto shortfall = static_cast<float>(std::max(0.0, std::hypot(dx, dy) - radius));
      // With a radius of 1.5, the offset (2, 0) falls short by 0.5, so a full pixel there counts
      // as 0.5; (2, 2) is about 2.83 away and is skipped.
      if (shortfall >= 1) continue;
      for (int y = 0; y < height_; ++y) {
        // Reads from this mask and not from `result`, or the growth would feed on itself.
        for (int x = 0; x < width_; ++x) result.at(x, y) = std::max(result.at(x, y), near(x + dx, y + dy) - shortfall);
      }
    }
  }
  return result;
}

Mask Mask::inverted() const {
  Mask result = *this;
  for (float& value : result.values_) value = 1 - value;
  return result;
}

Surface Mask::surface() const {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, width_, height_));
  for (int y = 0; y < height_; ++y) {
    const float* row = &values_[y * width_];
    std::transform(row, row + width_, rowOf(surface.get(), y), [](float value) {
      return static_cast<unsigned char>(std::lrint(std::clamp(value, 0.0F, 1.0F) * 255));
    });
  }
  // Tells Cairo that the pixels were changed behind its back.
  cairo_surface_mark_dirty(surface.get());
  return surface;
}

float Mask::near(int x, int y) const {
  return values_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
}

// Blurs the rows and turns them into columns, so that two calls blur both ways.
Mask Mask::blurredAndTransposed(const std::vector<float>& weights) const {
  const int reach = static_cast<int>(weights.size() / 2);
  Mask result(height_, width_, scale_);
  std::vector<float> row(width_ + 2 * reach);
  for (int y = 0; y < height_; ++y) {
    // The row is padded by `reach` at both ends, so the window below needs no border checks and is
    // centred on x.
    for (int x = -reach; x < width_ + reach; ++x) row[x + reach] = near(x, y);
    for (int x = 0; x < width_; ++x) {
      result.at(y, x) = std::transform_reduce(weights.begin(), weights.end(), row.begin() + x, 0.0F);
    }
  }
  return result;
}

Mask Mask::sloping(double bevel, int direction) const {
  const Mask height = blurred(bevel);
  // A blurred edge is steepest at about 0.4 / sigma per pixel, and the differences below span two
  // pixels, hence the half. For a sigma of 4 pixels the difference is about 0.2 and the gain 5,
  // which gives 1.
  const double gain = direction * kSlopeGain * bevel * scale_ / 2;
  Mask result = *this;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const double rise = kLight.x * (height.near(x + 1, y) - height.near(x - 1, y)) +
                          kLight.y * (height.near(x, y + 1) - height.near(x, y - 1));
      // Slopes facing the other way are negative and become 0. Multiplying by the coverage keeps
      // the relief inside the shape.
      result.at(x, y) *= static_cast<float>(std::clamp(rise * gain, 0.0, 1.0));
    }
  }
  return result;
}

}  // namespace qd::assets
