// The logo scene, the second stage of the splash: a rainbow curtain drops over a white screen.
#pragma once

#include "ui/screen.h"

namespace qd {

class Logo : public Screen {
 public:
  explicit Logo(const Toolkit& toolkit);

  void didShow() override { engine().log("logo shown"); }
};

}  // namespace qd
