// The win cascade: one after another, the cards swing aside and tumble off the screen.
#pragma once

#include <vector>

#include "tables/quellmars/quellmars_card.h"

namespace qd {

struct Cascade {
  enum class Direction { Down, Right };

  struct Flight {
    Card* card;
    double swing;  // how far it first moves across the direction
  };

  std::vector<Flight> flights;  // in starting order
  Duration stagger;
  Direction direction = Direction::Down;
  double drift = 0;  // moves the point where the swings end
};

// Answers when the last card starts.
Duration playCascade(const Toolkit& toolkit, const Cascade& cascade);

// A whole number of units, up to the card's width either way.
double randomSwing(Random& random, const Card& card);

// A quick cascade of all the cards, from the last to the first, each with a random swing around the given one.
Cascade scatter(const QuellmarsCards& cards, Random& random, Cascade::Direction direction, double swing);

}  // namespace qd
