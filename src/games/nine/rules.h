// The rules of Nine: each suit has a row, which grows both ways from its nine.
#pragma once

#include <array>
#include <cstddef>

#include "cards/face.h"

namespace qd::nine {

inline constexpr int kLowestValue = 6;
inline constexpr int kNine = 9;
inline constexpr std::size_t kHandSize = 9;
inline constexpr Face kOpeningCard{Suit::Diamonds, kNine};

// From the top.
inline constexpr std::array kRowSuits{Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};

inline bool canLay(Face card, const Faces& laid) {
  if (laid.empty()) return card == kOpeningCard;
  return card.value == kNine || holds(laid, {card.lear, card.value + (card.value < kNine ? 1 : -1)});
}

// In the hand's order. Whoever has one of these may not skip the turn.
inline Faces playableCards(const Faces& hand, const Faces& laid) {
  return where(hand, [&laid](Face card) { return canLay(card, laid); });
}

}  // namespace qd::nine
