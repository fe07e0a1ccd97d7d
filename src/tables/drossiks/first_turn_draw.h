// The draw for the first turn: every seat gets a card of another value, and the highest leads.
#pragma once

#include <cstddef>

#include "tables/drossiks/hand.h"

namespace qd {

// The deck's first cards that all differ in value, so that the draw cannot end in a tie.
Cards drawDistinctValues(const Cards& deck, std::size_t count);

}  // namespace qd
