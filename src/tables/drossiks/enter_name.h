// Asks for the user's name on the way to a table. The stake is paid by then, so either button starts the game.
#pragma once

#include "ui/overlay_frame.h"

namespace qd {

class EnterName : public Overlay {
 public:
  explicit EnterName(const Toolkit& toolkit);

  bool canBeInterrupted() const override { return false; }

 private:
  void startGame() const { scenes().goTo(global.next_scene, fade_time); }
};

}  // namespace qd
