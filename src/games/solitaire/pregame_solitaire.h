// Free Cell's new-game overlay: one suit, or four.
#pragma once

#include "tables/quellmars/pregame_pas.h"

namespace qd::solitaire {

class Pregame : public PregamePas {
 public:
  explicit Pregame(const Toolkit& toolkit)
      : PregamePas(toolkit, {{"1_mast_popup_", 1, -0.1}, {"4_mast_popup_", 3, 0.1}}, 0.1, -0.37) {}
};

}  // namespace qd::solitaire
