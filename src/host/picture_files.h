// Reads picture files. None of this needs a display.
#pragma once

#include "engine/ports.h"
#include "host/sdl.h"

namespace qd {

// Null for a file that is missing, damaged, absurdly large, or neither PNG nor JPEG.
Surface decodePicture(const std::filesystem::path& file);

class PictureFiles : public Pictures {
 public:
  std::optional<Size> sizeFromHeader(const std::filesystem::path& file) override;
  std::optional<Size> decodedSize(const std::filesystem::path& file) override;
};

}  // namespace qd
