#include "tables/drossiks/hand.h"

#include <tuple>

namespace qd {

bool bySuitThenValue(Face a, Face b) {
  const auto key = [](Face face) { return std::tuple(face.lear != Suit::Spades, face.lear, face.value); };
  return key(a) < key(b);
}

std::size_t Hand::indexOf(const Card& card) const {
  return static_cast<std::size_t>(std::ranges::find(cards_, &card) - cards_.begin());
}

Card& Hand::cardOf(Face face) const {
  return *cards_.at(static_cast<std::size_t>(std::ranges::find(cards_, face, &Card::face) - cards_.begin()));
}

Cards Hand::cardsOf(const Faces& faces) const {
  Cards cards;
  for (const Face face : faces) cards.push_back(&cardOf(face));
  return cards;
}

void Hand::addCard(Card& card) {
  cards_.insert(order ? std::ranges::upper_bound(cards_, card.face, order, &Card::face) : cards_.end(), &card);
}

}  // namespace qd
