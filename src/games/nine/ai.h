// The computer opponent of Nine. It prefers the cards that open least for the others.
#pragma once

#include <optional>

#include "cards/face.h"

namespace qd::nine {

// Nothing only when no card of the hand may be laid.
std::optional<Face> selectCardForTurn(const Faces& hand, const Faces& laid);

}  // namespace qd::nine
