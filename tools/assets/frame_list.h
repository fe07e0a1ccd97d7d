// Reads the frame lists of assets/frames/, whose format assets/README.md describes.
#pragma once

#include <filesystem>
#include <vector>

#include "assets/frame.h"

namespace qd::assets {

// The frames that a list gives to one language. A faulty row throws, with its file and line.
std::vector<Frame> readFrameList(const std::filesystem::path& file, Language language);

// "pad" or "phone"; nothing for a frame that serves both.
std::string editionName(Edition edition);

}  // namespace qd::assets
