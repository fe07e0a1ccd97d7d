/*
 * Picks the long side of the content area, then the largest scale at which the whole area fits the
 * device, and from that scale the art.
 */
#include "engine/display.h"

namespace qd {

Display fitDisplay(const DisplayConfig& config, const DeviceInfo& device) {
  const double shortPixels = device.pixelWidth;
  const double longPixels = device.pixelHeight;
  const double shortSide = config.content.width;
  double longSide = config.content.height;
  if (config.scaling == Scaling::Adaptive) {
    // The configured height must be at least 4/3 of the width, as std::clamp requires. Content 600
    // by 1200 on 1000 by 1500 pixels gives 900.
    longSide = std::clamp(shortSide * longPixels / shortPixels, shortSide * 4 / 3, longSide);
  }

  // A threshold that is met exactly must not be missed by rounding.
  constexpr double kSlack = 1e-9;
  const double density = std::min(shortPixels / shortSide, longPixels / longSide);
  Display display{.size = {longSide, shortSide}, .unitsPerPixel = 1 / density};
  if (density + kSlack >= config.art2xFrom) display.artSuffix = "@2x";
  if (config.art4xFrom && density + kSlack >= *config.art4xFrom) display.artSuffix = "@4x";
  return display;
}

}  // namespace qd
