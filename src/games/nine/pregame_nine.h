// The new-game overlay of Nine: three variants, which differ in the stake, the prize and the penalty.
#pragma once

#include "tables/drossiks/pregame_drx.h"

namespace qd::nine {

class Pregame : public StakeOverlay {
 public:
  explicit Pregame(const Toolkit& toolkit);
};

}  // namespace qd::nine
