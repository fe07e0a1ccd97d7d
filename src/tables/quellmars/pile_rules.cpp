/*
 * Answers the usual rule questions on plain pile values, without touching a card on the screen.
 */
#include "tables/quellmars/pile_rules.h"

#include <algorithm>

namespace qd {

bool PileRules::canMoveCards(const Pile& pile, std::size_t index) const {
  return pile.isOpen(index) && (pile.type == PileType::Tableau || pile.isTop(index));
}

bool PileRules::isDullMove(const Pile& from, Face card, const Pile& to) {
  // Outside the tableau the types alone decide: foundation to foundation is dull, waste to
  // foundation is not.
  if (to.type != PileType::Tableau) return from.type == to.type;
  return to.cards.empty() ? card.value != kKing : card.value == kLowAce;
}

bool buildsUp(const Pile& foundation, Face card, std::size_t count) {
  if (count != 1) return false;
  if (foundation.cards.empty()) return card.value == kLowAce;
  return foundation.cards.back() == Face{card.lear, card.value - 1};
}

std::vector<CardPlace> hintedCards(const std::vector<Pile>& piles, const PileRules& rules) {
  std::vector<CardPlace> places;
  for (std::size_t number = 0; number < piles.size(); ++number) {
    const Pile& from = piles[number];
    for (std::size_t index = 0; index < from.cards.size(); ++index) {
      const Face card = from.cards[index];
      const auto isTarget = [&](const Pile& to) {
        // Lifting index 3 of a pile of 5 brings 5 - 3 = 2 cards along, which a foundation ruled by
        // `buildsUp` refuses. The card's own pile is told apart by address, so `from` must stay a
        // reference into `piles`.
        return &to != &from && rules.accepts(to, card, from.cards.size() - index) && rules.isHinted(from, card, to);
      };
      if (rules.canMoveCards(from, index) && std::ranges::any_of(piles, isTarget)) places.push_back({number, index});
    }
  }
  return places;
}

}  // namespace qd
