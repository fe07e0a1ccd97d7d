// The cards that a seat holds, in hand order.
#pragma once

#include <algorithm>
#include <vector>

#include "cards/card.h"

namespace qd {

using Cards = std::vector<Card*>;

// The order of the user's hand in most games: spades, hearts, diamonds, clubs, and each suit upward.
bool bySuitThenValue(Face a, Face b);

class Hand {
 public:
  using Order = bool (*)(Face, Face);

  // A hand with no order keeps its cards as they arrived, which is how the opponents break their ties.
  Order order = nullptr;

  const Cards& getCards() const { return cards_; }
  Faces faces() const { return facesOf(cards_); }
  std::size_t size() const { return cards_.size(); }
  bool isEmpty() const { return cards_.empty(); }
  bool holds(const Card& card) const { return indexOf(card) < size(); }
  std::size_t indexOf(const Card& card) const;

  // The cards with these faces, which the hand must hold.
  Card& cardOf(Face face) const;
  Cards cardsOf(const Faces& faces) const;

  void addCard(Card& card);
  void removeCard(const Card& card) { std::erase(cards_, &card); }
  void clearCards() { cards_.clear(); }

 private:
  Cards cards_;
};

}  // namespace qd
