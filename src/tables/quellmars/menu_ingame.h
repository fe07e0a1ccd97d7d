// The solitaires' in-game menu: settings, rules and giving up.
#pragma once

#include "ui/menu_overlay.h"

namespace qd {

class MenuIngame : public MenuOverlay {
 public:
  explicit MenuIngame(const Toolkit& toolkit);
};

}  // namespace qd
