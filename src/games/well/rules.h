// Well's rules: when a card takes the pile, and who wins once the well is dry.
#pragma once

#include <cstddef>
#include <vector>

#include "cards/face.h"

namespace qd::well {

inline Faces buildDeck() { return deckOf(2, 10); }

// Whether the top card, which is the last, has the suit of the one beneath it.
bool takesPile(const Faces& pile);

// The first seat without cards. There always is one: the seat that has drawn the well's last card.
std::size_t winnerOf(const std::vector<Faces>& hands);

bool isOfOneSuit(const Faces& hand);

// Every seat holds a card, and all have the suit of the pile. Each would take the pile and lay a new one, for ever.
bool isDeadlocked(const std::vector<Faces>& hands, const Faces& pile);

}  // namespace qd::well
