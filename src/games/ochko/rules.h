// Ochko's rules: what a card is worth, when an opponent draws and who wins.
#pragma once

#include <vector>

#include "cards/face.h"
#include "core/hand_over.h"

namespace qd::ochko {

// From the sixes up with 36 cards, from the twos up otherwise.
Faces buildDeck(int cardCount);

int pointsOf(Face card);
int calcCardsPoints(const Faces& hand);

constexpr bool isBust(int points) { return points > 21; }

// An opponent looks at its own total alone.
constexpr bool opponentDraws(int points) { return points < 17; }

// Fills in each seat's points, who won or drew, the rewards, and the tallies, which count on from the previous game.
void score(const std::vector<Faces>& hands, const std::vector<SeatResult>& previous, Coins stake, Coins prize,
           std::vector<SeatResult>& results);

}  // namespace qd::ochko
