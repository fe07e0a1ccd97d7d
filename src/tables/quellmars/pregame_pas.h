// The new-game overlay of a solitaire: a row of buttons, each of which starts the game in one of its variants.
#pragma once

#include <initializer_list>
#include <string_view>

#include "ui/overlay_frame.h"

namespace qd {

class PregamePas : public Overlay {
 protected:
  struct Variant {
    std::string_view frame;
    int _difficulty;
    double across = 0;  // in board widths
  };

  // `buttonDrop` lowers the buttons by a fraction of their height.
  PregamePas(const Toolkit& toolkit, std::initializer_list<Variant> variants, double buttonDrop, double padTitleDown);
};

// For the games with a stock: draw one card, or three.
class PregameWithStock : public PregamePas {
 public:
  explicit PregameWithStock(const Toolkit& toolkit);
};

// For the games that have only one variant.
class PregameFourSuits : public PregamePas {
 public:
  explicit PregameFourSuits(const Toolkit& toolkit);
};

}  // namespace qd
