// Bura's new-game overlay: the number of players, which fixes the stake and the prize.
#pragma once

#include "tables/drossiks/pregame_drx.h"

namespace qd::bura {

class Pregame : public StakeOverlay {
 public:
  explicit Pregame(const Toolkit& toolkit);

 private:
  void onStakeChosen() override;
};

}  // namespace qd::bura
