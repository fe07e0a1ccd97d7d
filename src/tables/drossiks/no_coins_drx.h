// Tells the user that the balance does not cover the stake, and shows that balance.
#pragma once

#include "ui/overlay_frame.h"

namespace qd {

class NoCoinsDrx : public Overlay {
 public:
  explicit NoCoinsDrx(const Toolkit& toolkit);

 private:
  void addBalance();
};

}  // namespace qd
