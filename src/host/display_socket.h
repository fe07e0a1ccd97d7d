// Where the display's events come in, for waiting on them without SDL, which wakes itself once more for each event
// that comes while it waits.
#pragma once

#include "host/sdl.h"

namespace qd {

// The socket of the window's X display; -1 on any other.
int displaySocket(SDL_Window& window);

}  // namespace qd
