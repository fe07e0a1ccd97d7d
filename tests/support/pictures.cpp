/*
 * Encodes a computed pixel pattern as a picture file and returns its bytes. SDL_image writes PNG
 * and plain JPEG through a temporary folder, while progressive JPEG comes straight from libjpeg in
 * memory. withEmptyScans() lengthens such a JPEG by repeating its first scan header.
 */
#include "support/pictures.h"

#include <SDL_image.h>
#include <jpeglib.h>

#include <cstdlib>
#include <span>

#include "engine/files.h"
#include "host/sdl.h"
#include "support/temp_folder.h"

namespace qd {

namespace {

constexpr int kQuality = 95;

std::string progressiveJpeg(SDL_Surface& picture) {
  const Surface rgb(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGB24, 0));
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Null and 0 make jpeg_mem_dest() allocate the buffer itself, which the caller must then free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(rgb->w);
  info.image_height = static_cast<JDIMENSION>(rgb->h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kQuality, TRUE);
  // Needs the components that jpeg_set_defaults() set up, and must come before
  // jpeg_start_compress().
  jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // Rows are found by the pitch, since SDL may pad them: five RGB pixels take 15 bytes of a
    // 16-byte row.
    JSAMPROW row = static_cast<JSAMPLE*>(rgb->pixels) + info.next_scanline * static_cast<std::size_t>(rgb->pitch);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The buffer and its size are final only after jpeg_finish_compress().
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);  // NOLINT(cppcoreguidelines-no-malloc): the library allocated it so
  return bytes;
}

}  // namespace

std::string encodedPicture(int width, int height, PictureFormat format) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32));
  const std::span pixels(static_cast<Uint8*>(surface->pixels), static_cast<std::size_t>(surface->pitch * height));
  // The cast keeps the value modulo 256: at 7 the sum is 343 + 2 = 345, stored as 89.
  for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = static_cast<Uint8>(at * at * 7 + at / 3);
  if (format == PictureFormat::ProgressiveJpeg) return progressiveJpeg(*surface);
  const TempFolder folder;
  const std::filesystem::path file = folder.path() / "picture";
  format == PictureFormat::Png ? IMG_SavePNG(surface.get(), file.c_str())
                               : IMG_SaveJPG(surface.get(), file.c_str(), kQuality);
  return readFile(file).value();
}

// The first scan's header, of the coefficients that come first, stands for each of them.
std::string withEmptyScans(const std::string& jpeg, int count) {
  const std::size_t scan = jpeg.find("\xFF\xDA");
  // The length is big-endian and counts its own two bytes but not the marker, hence 2 + length
  // below: bytes 0 and 12 mean that 14 are copied.
  const std::size_t length =
      static_cast<unsigned char>(jpeg[scan + 2]) << 8U | static_cast<unsigned char>(jpeg[scan + 3]);
  std::string scans;
  for (int index = 0; index < count; ++index) scans += jpeg.substr(scan, 2 + length);
  std::string more = jpeg;
  // The scans must stand before the end-of-image marker, where a decoder stops reading.
  more.insert(jpeg.rfind("\xFF\xD9"), scans);
  return more;
}

}  // namespace qd
