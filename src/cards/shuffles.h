// The two ways in which the games shuffle.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace qd {

// A thorough shuffle: every order is as likely as any other.
template <typename T>
void shuffleCards(std::vector<T>& cards, Random& random) {
  for (int pass = 0; pass < 3; ++pass) {
    for (std::size_t count = cards.size(); count > 1; --count) std::swap(cards[count - 1], cards[random.index(count)]);
  }
}

// Moves a card to another place, from once to `maxMoves` times. A deal can therefore lie close to the first order.
template <typename T>
void shuffleByReinsertion(std::vector<T>& cards, Random& random, int maxMoves = 200) {
  for (int moves = random.between(1, maxMoves); moves > 0; --moves) {
    const auto to = static_cast<std::ptrdiff_t>(random.index(cards.size()));
    const auto from = cards.begin() + static_cast<std::ptrdiff_t>(random.index(cards.size()));
    T card = std::move(*from);
    cards.erase(from);
    cards.insert(cards.begin() + to, std::move(card));
  }
}

}  // namespace qd
