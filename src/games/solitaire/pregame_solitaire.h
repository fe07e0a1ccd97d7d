// Free Cell's new-game overlay: one suit, or four.
#pragma once

#include "tables/quellmars/pregame_pas.h"

namespace qd::solitaire {

class Pregame : public PregamePas {
 public:
  explicit Pregame(const Toolkit& toolkit);
};

}  // namespace qd::solitaire
