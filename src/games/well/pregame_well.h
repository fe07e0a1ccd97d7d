// Well's new-game overlay: one way to play, for one stake.
#pragma once

#include "tables/drossiks/pregame_drx.h"

namespace qd::well {

class Pregame : public StakeOverlay {
 public:
  explicit Pregame(const Toolkit& toolkit);
};

}  // namespace qd::well
