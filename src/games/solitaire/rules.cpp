/*
 * Decides which runs may be lifted and where they may land. Both questions use the same test for
 * neighbouring cards, so a run that lands on a tableau card can later be lifted together with it.
 */
#include "games/solitaire/rules.h"

namespace qd::solitaire {

Faces Rules::suited(Faces deck) const {
  if (isOneSuit_) {
    for (Face& card : deck) card.lear = Suit::Spades;
  }
  return deck;
}

bool Rules::canMoveCards(const Pile& pile, std::size_t index) const {
  if (pile.type == PileType::Foundation) return false;
  // A lone top card has no neighbour to check and passes.
  for (; !pile.isTop(index); ++index) {
    if (!buildsDown(pile.cards[index], pile.cards[index + 1])) return false;
  }
  return true;
}

bool Rules::accepts(const Pile& pile, Face card, std::size_t count) const {
  if (pile.type == PileType::Foundation) return buildsUp(pile, card, count);
  if (pile.type == PileType::FreeCell) return count == 1 && pile.cards.empty();
  return pile.cards.empty() || buildsDown(pile.cards.back(), card);
}

// One suit has no colours to alternate, so the value alone decides.
bool Rules::buildsDown(Face beneath, Face card) const {
  return isOneSuit_ ? card.value == beneath.value - 1 : alternatesDown(beneath, card);
}

}  // namespace qd::solitaire
