// The cards that a seat holds, in hand order.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "cards/card.h"

namespace qd {

using Cards = std::vector<Card*>;

// Puts a deck's cards on top of each other in this order, at this scale.
void stackUp(const Cards& deck, double scale);
// Gives a deck's cards one at a time, the last first.
std::function<Card&()> fromTopOf(Cards deck);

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
  // From now on, too.
  void sortBy(Order newOrder);

  // Veils the cards that may not be played, and only those.
  void blockCardsBesides(const Faces& playable) const;
  void unblockCards() const { blockCardsBesides(faces()); }

 private:
  Cards cards_;
};

}  // namespace qd
