// The cards that the user's finger is carrying.
#pragma once

#include <vector>

#include "cards/card.h"

namespace qd {

class Carry {
 public:
  explicit Carry(const Toolkit& toolkit) : toolkit_(toolkit) {}

  bool isEmpty() const { return cards_.empty(); }
  // Whether this is the card under the finger, which gets the rest of the touch.
  bool isLedBy(const Card& card) const { return !isEmpty() && cards_.front() == &card; }

  // The first card is the touched one; the others hang below it.
  void pickUp(std::vector<Card*> cards, const Touch& touch, double scale);
  // The same, but the cards stay as they lie until the finger moves.
  void grasp(std::vector<Card*> cards, const Touch& touch, double scale);
  // Follows the finger, tilting with its speed.
  void follow(const Touch& touch);
  // Leaves the cards where they are; sending them somewhere is up to the table.
  void release();

  // How far below the first card the card at this place, from 0, hangs.
  static double hangOf(std::size_t place);

 private:
  Toolkit toolkit_;
  std::vector<Card*> cards_;
  Point grip_;
  double scale_ = 1;
};

}  // namespace qd
