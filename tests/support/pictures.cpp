#include "support/pictures.h"

#include <SDL_image.h>

#include <span>

#include "engine/files.h"
#include "host/sdl.h"
#include "support/temp_folder.h"

namespace qd {

std::string encodedPicture(int width, int height, PictureFormat format) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32));
  const std::span pixels(static_cast<Uint8*>(surface->pixels), static_cast<std::size_t>(surface->pitch * height));
  for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = static_cast<Uint8>(at * at * 7 + at / 3);
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "picture";
  constexpr int kQuality = 95;
  format == PictureFormat::Png ? IMG_SavePNG(surface.get(), file.c_str())
                               : IMG_SaveJPG(surface.get(), file.c_str(), kQuality);
  return readFile(file).value();
}

}  // namespace qd
