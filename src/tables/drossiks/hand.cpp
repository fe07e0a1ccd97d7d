/*
 * Keeps a seat's cards in order and finds them by card or face. A failed search gives the hand's
 * size, which holds() reads as absent and cardOf() turns into an exception.
 */
#include "tables/drossiks/hand.h"

#include <memory>
#include <tuple>

namespace qd {

void stackUp(const Cards& deck, double scale) {
  for (Card* card : deck) {
    card->toFront();
    card->setScale(scale);
  }
}

std::function<Card&()> fromTopOf(Cards deck) {
  // Copies of the function draw from the same deck.
  return [left = std::make_shared<Cards>(std::move(deck))]() -> Card& {
    // The deck must still have a card, as back() on an empty vector is undefined.
    Card& top = *left->back();
    left->pop_back();
    return top;
  };
}

bool bySuitThenValue(Face a, Face b) {
  // False sorts before true, so spades lead wherever Suit lists them.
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
  // The search needs a hand already sorted by this order; a card equal to others goes in after
  // them.
  cards_.insert(order ? std::ranges::upper_bound(cards_, card.face, order, &Card::face) : cards_.end(), &card);
}

void Hand::sortBy(Order newOrder) {
  order = newOrder;
  std::ranges::sort(cards_, order, &Card::face);
}

void Hand::blockCardsBesides(const Faces& playable) const {
  for (Card* card : cards_) card->setVeiled(!qd::holds(playable, card->face));
}

}  // namespace qd
