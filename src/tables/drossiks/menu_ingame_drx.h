// The in-game menu of the Drossiks games: settings, rules, restart and home.
#pragma once

#include "ui/menu_overlay.h"

namespace qd {

class MenuIngameDrx : public MenuOverlay {
 public:
  explicit MenuIngameDrx(const Toolkit& toolkit);

 private:
  void askToLeave(bool toMenu);
};

}  // namespace qd
