// Asks before a Drossiks game is quit or restarted, because its stake is then lost.
#pragma once

#include "ui/overlay_frame.h"

namespace qd {

class SettingsDrxConfirm : public Overlay {
 public:
  explicit SettingsDrxConfirm(const Toolkit& toolkit);

 private:
  void abandonGame();
};

}  // namespace qd
