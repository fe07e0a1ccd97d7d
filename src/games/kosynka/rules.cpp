/*
 * Decides whether a pile takes a card; only foundations and tableau piles can.
 */
#include "games/kosynka/rules.h"

namespace qd::kosynka {

bool Rules::accepts(const Pile& pile, Face card, std::size_t count) const {
  if (pile.type == PileType::Foundation) return buildsUp(pile, card, count);
  if (pile.type != PileType::Tableau) return false;
  if (pile.cards.empty()) return card.value == kKing;
  const std::optional<Face> top = pile.openTop();
  // Without an open top card nothing fits, and a low ace is never laid on the tableau.
  return top && card.value != kLowAce && alternatesDown(*top, card);
}

}  // namespace qd::kosynka
