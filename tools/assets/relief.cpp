/*
 * Blurs an 8-bit mask in place. The mask is read into floats, convolved with normalised Gaussian
 * weights and written back, so rounding to bytes happens only once, at the end.
 */
#include "assets/relief.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace qd::assets {
namespace {

// A mask's values from 0 to 1, row after row.
struct Field {
  int width;
  int height;
  std::vector<float> values = std::vector<float>(static_cast<size_t>(width) * height);

  float& at(int x, int y) { return values[y * width + x]; }
  // Beyond its border a field goes on as it ends.
  float near(int x, int y) const { return values[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)]; }
};

// Rows lie a stride apart, not a width, because Cairo may pad them.
unsigned char* rowOf(cairo_surface_t* mask, int y) {
  return cairo_image_surface_get_data(mask) + y * cairo_image_surface_get_stride(mask);
}

Field read(cairo_surface_t* mask) {
  Field field{cairo_image_surface_get_width(mask), cairo_image_surface_get_height(mask)};
  for (int y = 0; y < field.height; ++y) {
    std::transform(rowOf(mask, y), rowOf(mask, y) + field.width, &field.at(0, y),
                   [](unsigned char value) { return value / 255.0F; });
  }
  return field;
}

void write(Field field, cairo_surface_t* mask) {
  for (int y = 0; y < field.height; ++y) {
    // The cast cuts off decimals, so adding 0.5 rounds to the nearest: 0.5 becomes 128, and 1
    // gives 255.5 and stays at 255.
    std::transform(&field.at(0, y), &field.at(0, y) + field.width, rowOf(mask, y),
                   [](float value) { return static_cast<unsigned char>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F); });
  }
  cairo_surface_mark_dirty(mask);
}

std::vector<float> gaussianWeights(double sigma) {
  // Three deviations to each side hold nearly the whole curve; a sigma of 1.5 reaches 5 pixels and
  // gives 11 weights.
  const int reach = static_cast<int>(std::ceil(3 * sigma));
  std::vector<float> weights;
  for (int i = -reach; i <= reach; ++i) weights.push_back(static_cast<float>(std::exp(-i * i / (2 * sigma * sigma))));
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0F);
  // With a sum of 1, evenly covered areas keep their value.
  for (float& weight : weights) weight /= total;
  return weights;
}

// Blurs the rows and turns them into columns, so that two calls blur both ways.
Field blurredAndTransposed(const Field& field, const std::vector<float>& weights) {
  const int reach = static_cast<int>(weights.size() / 2);
  Field result{field.height, field.width};
  // The row is padded by `reach` at both ends, so the window for pixel x starts at row[x] and
  // needs no border checks.
  std::vector<float> row(field.width + 2 * reach);
  for (int y = 0; y < field.height; ++y) {
    for (int x = -reach; x < field.width + reach; ++x) row[x + reach] = field.near(x, y);
    for (int x = 0; x < field.width; ++x) {
      result.at(y, x) = std::transform_reduce(weights.begin(), weights.end(), row.begin() + x, 0.0F);
    }
  }
  return result;
}

Field blurred(const Field& field, double sigma) {
  const std::vector<float> weights = gaussianWeights(sigma);
  // The second pass also turns the field back to its original width and height.
  return blurredAndTransposed(blurredAndTransposed(field, weights), weights);
}

}  // namespace

void blur(cairo_surface_t* mask, double sigma) {
  // A sigma of 0 would divide by zero in the weights, so the mask is then left as it is.
  if (sigma > 0) write(blurred(read(mask), sigma), mask);
}

}  // namespace qd::assets
