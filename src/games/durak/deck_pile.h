// The deck at the left edge: its cards, the trump card beneath them, the counter and the sign of the trump suit.
#pragma once

#include "tables/drossiks/hand.h"

namespace qd::durak {

inline constexpr double kCardScale = 0.9;

class DeckPile : public Group {
 public:
  explicit DeckPile(const Toolkit& toolkit);

  // The first is the next that a refill deals; the trump card is the last.
  Cards cards;

  Point place() const { return {toolkit_.pick({.pad = 20, .phone = 25}), toolkit_.global.centerY}; }
  double angle() const { return toolkit_.pick({.pad = -40, .phone = -30}); }

  Card& takeFirst();
  Card& takeLast();
  // Flies a beaten card back in, turning it face down on the way.
  void takeBack(Card& card, std::size_t index, Transition flight);

  // Makes this card the last, and slides it out to be seen...
  Card& showMainLear(std::size_t index);
  // ...and then back, crosswise beneath the others.
  void MainLearToBack();

  void refreshCounter() { counterText_.setText(std::to_string(cards.size())); }
  // The sign stands in for the counter while the deck is empty.
  void refreshSign();

  // How far to the right the deck, the trump card beneath it and the counter reach.
  double rightEdge() const;

 private:
  Point offsetByCards(double across, double up) const;
  // Where the trump card lies beneath the deck.
  Point tuckedPlace() const { return offsetByCards(0.16, 0.08); }
  double tuckedAngle() const { return toolkit_.pick({.pad = 50, .phone = 60}); }

  Toolkit toolkit_;
  Group& deckCounter_;
  Text& counterText_;
  Node* basicLearIndicator_ = nullptr;
};

}  // namespace qd::durak
