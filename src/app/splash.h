// What plays between start-up and the main menu: the makers' logos, and then the logo scene.
#pragma once

#include <functional>

#include "core/global.h"

namespace qd {

// Throws std::runtime_error when a logo is missing.
void playSplash(Global& global, std::function<void()> onEnd);

}  // namespace qd
