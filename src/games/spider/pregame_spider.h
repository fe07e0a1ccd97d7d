// Spider's new-game overlay: one, two or four suits.
#pragma once

#include "tables/quellmars/pregame_pas.h"

namespace qd::spider {

class Pregame : public PregamePas {
 public:
  explicit Pregame(const Toolkit& toolkit);
};

}  // namespace qd::spider
