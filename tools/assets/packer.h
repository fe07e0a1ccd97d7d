// Spreads frames over a fixed number of sprite sheets.
#pragma once

#include <vector>

#include "assets/frame.h"

namespace qd::assets {

// Pixels at base resolution between two frames, and between a frame and the edge of its sheet.
constexpr int kGap = 2;

struct Placement {
  Frame frame;
  int x = 0;
  int y = 0;
};

struct Sheet {
  Size size;
  std::vector<Placement> placements;
};

// Exactly `count` sheets, none empty and none above 512 x 512, with the frames of one edition and section close
// together. Throws with the name of a frame for which there is no room.
std::vector<Sheet> pack(std::vector<Frame> frames, int count);

}  // namespace qd::assets
