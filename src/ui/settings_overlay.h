// The two switches that the settings overlays of both sections carry.
#pragma once

#include <initializer_list>
#include <string>

#include "ui/overlay_frame.h"

namespace qd {

class SettingsOverlay : public Overlay {
 protected:
  using Overlay::Overlay;

  void addSoundSwitch(Point place);

  // Asks for the other layout at the next start, and says so in its own place. It is left out on a device that suits
  // only one layout. The notice is no wider than `noticeRoom`, in board widths.
  void addLayoutSwitch(Point place, std::initializer_list<std::string> noticeLines, double noticeRoom);

 private:
  Group& addLayoutNotice(const Node& button, std::initializer_list<std::string> lines, double room);
};

}  // namespace qd
