// SDL's handles, owned, and its failures as exceptions.
#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/handle.h"

namespace qd {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;
using Texture = Handle<SDL_Texture, SDL_DestroyTexture>;

[[noreturn]] inline void throwSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace qd
