// The typefaces, all from Debian packages: those that the art is lettered in and the two that the app loads.
#pragma once

#include <filesystem>

namespace qd::assets {

// Hides every other installed font, and the user's font settings, so that the art is the same on every machine.
// Call it before anything is painted.
void usePackagedFontsOnly();

void copyAppFonts(const std::filesystem::path& folder);

}  // namespace qd::assets
