// The two ends of a solitaire: won, or given up. Both lead to the main menu or to a new game, never back to the table.
#pragma once

#include "ui/overlay_frame.h"

namespace qd {

class EndOverlay : public Overlay {
 public:
  bool canBeInterrupted() const override { return false; }

 protected:
  using Overlay::Overlay;

  void addWaysOn(Action toMainMenu);
};

class WinnerPas : public EndOverlay {
 public:
  explicit WinnerPas(const Toolkit& toolkit);
};

class LooserPas : public EndOverlay {
 public:
  explicit LooserPas(const Toolkit& toolkit);

  void didShow() override { play(Sound::s13); }
};

}  // namespace qd
