// The logical screen and the art thresholds of each class of device.
#pragma once

#include "engine/display.h"

namespace qd {

DisplayConfig displayConfigFor(const DeviceInfo& device);

}  // namespace qd
