// A card of the solitaires, with the glow that a hint pulses.
#pragma once

#include <vector>

#include "cards/card.h"

namespace qd {

class Column;

class QuellmarsCard : public Card {
 public:
  QuellmarsCard(const Toolkit& toolkit, Face cardFace);

  Column* column = nullptr;  // the pile that holds it, in the games that have piles
  int deck_ind = 1;          // its place, from 1, in the draw that turned it from the stock

  // Where a pile leaves less of the card in view than its face's index needs, the largest smaller index that fits takes
  // its place, or the smallest. `shown` is how much of the card lies in view above the next one, as a fraction of its
  // height.
  void fitIndex(double shown);

  // Four pulses, between full strength and `lowAlpha`.
  void flashHint(double lowAlpha);
  void stopHint();

 private:
  Image& hint_;
};

using QuellmarsCards = std::vector<QuellmarsCard*>;

// Whether a released card is near enough to a target. `reach` is a fraction of the card's face on the near side of the
// target's centre, and of the target's size on the far side.
bool isOverlapping(const Card& card, const Box& target, double reach);

}  // namespace qd
