// The computer opponent of Hearts: what it passes and what it plays. Its ties are broken by the order of its hand.
#pragma once

#include "cards/face.h"
#include "engine/random.h"

namespace qd::hearts {

Faces selectCardsForChange(const Faces& hand);

// It leads when the trick is empty.
Face selectCardForTurn(const Faces& hand, const Faces& trick, bool heartsOpened, Random& random);

}  // namespace qd::hearts
