// What the in-game menus of both sections share. The table beneath keeps running; only its input is blocked.
#pragma once

#include <string_view>

#include "ui/overlay_frame.h"

namespace qd {

class MenuOverlay : public Overlay {
 protected:
  struct Shape {
    double titleDown;
    double indent;  // of the items' left edge from the board's centre, in widths of the first item
    double settingsDown;
    double rulesDown;
  };

  // Builds the frame and the first two items, which open the settings and the rules.
  MenuOverlay(const Toolkit& toolkit, const PerLayout<Shape>& shapes, const char* settingsOverlay);

  void addItem(std::string_view frame, double down, Action action);

 private:
  double itemsLeft_;
};

}  // namespace qd
