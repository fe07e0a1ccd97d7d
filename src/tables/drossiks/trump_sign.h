// The signs that keep the trump suit in view.
#pragma once

#include "cards/face.h"
#include "ui/toolkit.h"

namespace qd {

// The suit on a round badge.
Group& addTrumpBadge(const Toolkit& toolkit, Group& parent, Suit trump);

// That badge on a large pip, which stands in for an empty deck.
Group& addTrumpSign(const Toolkit& toolkit, Group& parent, Suit trump);

}  // namespace qd
