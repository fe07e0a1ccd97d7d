// The settings of the Drossiks games: the user's name, the sound and the layout.
#pragma once

#include "ui/settings_overlay.h"

namespace qd {

class SettingsDrx : public SettingsOverlay {
 public:
  explicit SettingsDrx(const Toolkit& toolkit);

 private:
  void addNameForm();
  void addBottomRow();
  void leave() const { stepBack(fade_time); }
};

}  // namespace qd
