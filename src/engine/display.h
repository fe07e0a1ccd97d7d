// Content scaling: how a logical screen is laid over a device's pixels, and which art resolution suits it.
#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/ports.h"

namespace qd {

enum class Scaling {
  LetterBox,  // keeps the content area's size
  Adaptive,   // keeps its short side; the long one follows the device, from 4:3 up to the size given
};

struct DisplayConfig {
  Size content;  // upright
  Scaling scaling = Scaling::LetterBox;
  // In device pixels per content unit.
  double art2xFrom = 0;
  std::optional<double> art4xFrom;
};

struct Display {
  Size size;  // the content area, in landscape
  double unitsPerPixel = 1;
  std::string artSuffix;  // "", "@2x" or "@4x"
};

Display fitDisplay(const DisplayConfig& config, const DeviceInfo& device);

}  // namespace qd
