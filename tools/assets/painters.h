// The painters that a row of a frame list can name.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "assets/canvas.h"
#include "assets/frame.h"

namespace qd::assets {

// Fills `frame.bounds()`. It runs on any thread and once for each resolution, so it keeps no state.
using Painter = void (*)(Canvas& canvas, const Frame& frame);
using Painters = std::map<std::string, Painter>;

// Each family is defined in the file of its name.
Painters basicPainters();
Painters buttonPainters();
Painters cardPainters();
Painters tablePainters();
Painters textPainters();

// Paints a frame at `scale` pixels per unit. Whatever goes wrong is thrown with the frame's name.
Canvas paint(const Frame& frame, double scale, const std::filesystem::path& art);

}  // namespace qd::assets
