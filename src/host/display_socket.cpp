/*
 * Gets the X connection's descriptor through SDL's native window details.
 */
#include "host/display_socket.h"

#include <SDL_syswm.h>

namespace qd {

int displaySocket(SDL_Window& window) {
  SDL_SysWMinfo info;
  // SDL refuses the call unless this version is set first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE) return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) return ConnectionNumber(info.info.x11.display);
#endif
  return -1;
}

}  // namespace qd
