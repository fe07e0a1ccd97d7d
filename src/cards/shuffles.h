// The shuffle of every game.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/random.h"

namespace qd {

// Every order is as likely as any other: one pass that swaps each place with a place drawn from it and those below it.
template <typename T>
void shuffleCards(std::vector<T>& cards, Random& random) {
  for (std::size_t count = cards.size(); count > 1; --count) std::swap(cards[count - 1], cards[random.index(count)]);
}

}  // namespace qd
