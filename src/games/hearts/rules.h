// The rules of Hearts: where cards are passed, what the user may play, who takes a trick and how a round is scored.
#pragma once

#include <cstddef>
#include <vector>

#include "cards/face.h"
#include "core/hand_over.h"

namespace qd::hearts {

inline constexpr int kLowestValue = 2;
inline constexpr std::size_t kSeats = 4;
inline constexpr std::size_t kHandSize = 13;
inline constexpr std::size_t kCardsToPass = 3;
inline constexpr Face kTwoOfClubs{Suit::Clubs, 2};
inline constexpr Face kQueenOfSpades{Suit::Spades, kQueen};

// How many seats further, clockwise, the passed cards go in this round, counted from 1. None are passed when it is 0.
std::size_t passDistance(int round);

// The user's choice. It is narrower than an opponent's, who may discard a heart before hearts are broken.
Faces playableCards(const Faces& hand, const Faces& trick, bool heartsOpened);

// The place in the trick of the card that takes it.
std::size_t trickWinner(const Faces& trick);

// Adds the round to the totals in `results` and marks who is lowest: in the round or, if that has ended the game, in
// total, with the rewards. `taken` holds the cards of each seat's tricks.
void score(const std::vector<Faces>& taken, Coins stake, Coins prize, std::vector<SeatResult>& results);

bool isGameOver(const std::vector<SeatResult>& results);

}  // namespace qd::hearts
