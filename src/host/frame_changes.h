// What differs between two frames, so that only that need be drawn again.
#pragma once

#include <vector>

#include "engine/draw_list.h"
#include "host/sdl.h"

namespace qd {

// In content units: the boxes of the items that changed, came or went. An item that is the same in both, and keeps its
// place among the others that are, looks the same.
std::vector<Box> changedBoxes(const DrawList& before, const DrawList& after);

// Whole pixels around the boxes, as a few areas within the screen. Areas that lie close together become one. A box
// with an edge that is not a number is passed over.
std::vector<SDL_Rect> areasAround(const std::vector<Box>& pixelBoxes, Size screen);

}  // namespace qd
