// Tells the user of the coin gift, which has been credited by then.
#pragma once

#include "ui/overlay_frame.h"

namespace qd {

class NotifGold : public Overlay {
 public:
  explicit NotifGold(const Toolkit& toolkit);
};

}  // namespace qd
