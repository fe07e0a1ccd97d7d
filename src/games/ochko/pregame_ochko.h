// Ochko's new-game overlay: the choice of deck.
#pragma once

#include "tables/drossiks/pregame_drx.h"

namespace qd::ochko {

class Pregame : public StakeOverlay {
 public:
  explicit Pregame(const Toolkit& toolkit);

 private:
  StakeRow deckRow(std::string button, int cardCount) const;
};

}  // namespace qd::ochko
