#include "games/yukon/rules.h"

namespace qd::yukon {

bool Rules::accepts(const Pile& pile, Face card, std::size_t count) const {
  if (pile.type == PileType::Foundation) return buildsUp(pile, card, count);
  return pile.cards.empty() ? card.value == kKing : alternatesDown(pile.cards.back(), card);
}

// Even a lone ace that could change foundations is named.
bool Rules::isHinted(const Pile& from, Face card, const Pile& to) const {
  return to.type == PileType::Foundation || !isDullMove(from, card, to);
}

}  // namespace qd::yukon
