// The two switches that the settings overlays of both sections carry.
#pragma once

#include <initializer_list>
#include <string>

#include "ui/overlay_frame.h"

namespace qd {

class SettingsOverlay : public Overlay {
 protected:
  using Overlay::Overlay;

  // A stretch of a row, from left to right, in screen units.
  struct Stretch {
    double left;
    double right;
  };

  StateButton& addSoundSwitch(Point place);

  // Asks for the other layout at the next start, and says so in its own place. It is left out on a device that suits
  // only one layout. The notice is no wider than `noticeWidth`, in board widths, and keeps to `room` and to the screen.
  void addLayoutSwitch(Point place, std::initializer_list<std::string> noticeLines, double noticeWidth, Stretch room);

 private:
  Group& addLayoutNotice(const Node& button, std::initializer_list<std::string> lines, double width, Stretch room);
};

}  // namespace qd
