// The new-game overlay of Hearts, which is always played by four.
#pragma once

#include "tables/drossiks/pregame_drx.h"

namespace qd::hearts {

class Pregame : public StakeOverlay {
 public:
  explicit Pregame(const Toolkit& toolkit);
};

}  // namespace qd::hearts
