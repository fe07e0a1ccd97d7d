/*
 * Decides which Canfield moves are legal and which of them a hint may name, with the ranks taken
 * as a ring, and finds the base card in a deck.
 */
#include "games/canfield/rules.h"

namespace qd::canfield {
namespace {

constexpr int valueAfter(Face card) { return card.value == kKing ? kLowAce : card.value + 1; }

}  // namespace

std::optional<std::size_t> findBaseCard(const Faces& deck) {
  // The test comes before the decrement, so the last index tried is 17. A deck of 17 cards or
  // fewer gives nothing.
  for (std::size_t index = deck.size(); index-- > kReserveCards + kTableauPiles;) {
    if (deck[index].lear == Suit::Clubs) return index;
  }
  return std::nullopt;
}

bool Rules::canMoveCards(const Pile& pile, std::size_t index) const {
  return pile.type != PileType::Foundation && PileRules::canMoveCards(pile, index);
}

bool Rules::accepts(const Pile& pile, Face card, std::size_t count) const {
  const std::optional<Face> top = pile.openTop();
  if (pile.type == PileType::Foundation) {
    return count == 1 && card.lear == pile.lear && card.value == (top ? valueAfter(*top) : baseValue);
  }
  // The pile's top must come right after the card: a red seven takes a black six, and a black ace
  // takes a red king.
  return pile.type == PileType::Tableau && (!top || (top->isRed() != card.isRed() && top->value == valueAfter(card)));
}

// The hint names no move that goes round from king to ace, and none that starts a foundation.
bool Rules::isHinted(const Pile& from, Face card, const Pile& to) const {
  if (to.type == PileType::Foundation) return !to.cards.empty() && card.value != kLowAce;
  return !isDullMove(from, card, to) && (to.cards.empty() || card.value != kKing);
}

}  // namespace qd::canfield
