/*
 * Builds the deck for the chosen number of suits and judges moves. Lifting a run and completing
 * one both rest on the same count of descending cards in one suit, while landing looks at the
 * value alone.
 */
#include "games/spider/rules.h"

namespace qd::spider {
namespace {

// How many cards, from this one up, lie face up and run down in its suit.
std::size_t runLength(const Pile& pile, std::size_t first) {
  if (!pile.isOpen(first)) return 0;
  std::size_t end = first + 1;
  while (end < pile.cards.size() && pile.cards[end] == Face{pile.cards[first].lear, pile.cards[end - 1].value - 1}) {
    ++end;
  }
  return end - first;
}

}  // namespace

Faces twoDecks(const Faces& deck, int _difficulty) {
  const Faces copy = where(deck, [_difficulty](Face card) {
    // Spades are in at every level, hearts from 2 and the other suits from 3. The kept cards are
    // then repeated until the deck is full: 13 of them go in eight times.
    return card.lear == Suit::Spades || _difficulty >= (card.lear == Suit::Hearts ? 2 : 3);
  });
  Faces cards;
  while (cards.size() < kRuns * kRunLength) cards.insert(cards.end(), copy.begin(), copy.end());
  return cards;
}

bool Rules::canMoveCards(const Pile& pile, std::size_t index) const {
  // The run must reach the top: from index 3 in a pile of 5 it has to be 2 long.
  return pile.type == PileType::Tableau && index + runLength(pile, index) == pile.cards.size();
}

bool Rules::accepts(const Pile& pile, Face card, std::size_t /*count*/) const {
  if (pile.type != PileType::Tableau) return false;
  const std::optional<Face> top = pile.openTop();
  // A face-down top card yields no value, so the pile refuses the drop.
  return pile.cards.empty() || (top && top->value == card.value + 1);
}

// Moving to an empty pile is legal for other cards too, but only a king is hinted there.
bool Rules::isHinted(const Pile& /*from*/, Face card, const Pile& to) const {
  return !to.cards.empty() || card.value == kKing;
}

std::optional<std::size_t> checkNeedRemoveRow(const Pile& pile) {
  for (std::size_t index = pile.cards.size(); index-- > 0;) {
    if (pile.cards[index].value != kKing) continue;
    // The king nearest the top decides; those beneath it are not looked at.
    return runLength(pile, index) == kRunLength ? std::optional(index) : std::nullopt;
  }
  return std::nullopt;
}

}  // namespace qd::spider
