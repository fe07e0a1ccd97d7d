#include "host/picture_files.h"

#include <SDL_image.h>

namespace qd {
namespace {

using Stream = Handle<SDL_RWops, SDL_RWclose>;

// A few bytes from the network can claim to be a picture of many gigabytes.
constexpr double kMaxSide = 8192;

Stream openStream(const std::filesystem::path& file) { return Stream(SDL_RWFromFile(file.c_str(), "rb")); }

Size pngSize(SDL_RWops& stream) {
  constexpr int kSizeOffset = 16;
  SDL_RWseek(&stream, kSizeOffset, RW_SEEK_SET);
  const double width = SDL_ReadBE32(&stream);
  const double height = SDL_ReadBE32(&stream);
  return {width, height};
}

// Walks the segments up to the one that starts the frame.
Size jpegSize(SDL_RWops& stream) {
  constexpr Uint16 kFirstFrameMarker = 0xFFC0;
  constexpr Uint16 kLastFrameMarker = 0xFFC2;
  constexpr int kFieldBytes = 2;
  SDL_RWseek(&stream, kFieldBytes, RW_SEEK_SET);
  for (;;) {
    const Uint16 marker = SDL_ReadBE16(&stream);
    const Uint16 length = SDL_ReadBE16(&stream);
    if (marker < kFirstFrameMarker || length < kFieldBytes) return {};
    if (marker <= kLastFrameMarker) break;
    SDL_RWseek(&stream, length - kFieldBytes, RW_SEEK_CUR);
  }
  SDL_ReadU8(&stream);  // the bits per sample
  const double height = SDL_ReadBE16(&stream);
  const double width = SDL_ReadBE16(&stream);
  return {width, height};
}

std::optional<Size> claimedSize(const std::filesystem::path& file) {
  const Stream stream = openStream(file);
  if (!stream) return std::nullopt;
  const Size size = IMG_isPNG(stream.get()) ? pngSize(*stream) : IMG_isJPG(stream.get()) ? jpegSize(*stream) : Size{};
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  return shorter > 0 && longer <= kMaxSide ? std::optional(size) : std::nullopt;
}

}  // namespace

Surface decodePicture(const std::filesystem::path& file) {
  return Surface(claimedSize(file) ? IMG_Load_RW(openStream(file).get(), SDL_FALSE) : nullptr);
}

std::optional<Size> PictureFiles::sizeFromHeader(const std::filesystem::path& file) { return claimedSize(file); }

std::optional<Size> PictureFiles::decodedSize(const std::filesystem::path& file) {
  return decodePicture(file) ? claimedSize(file) : std::nullopt;
}

}  // namespace qd
