// Where Nine's cards lie: on the grid in the middle, and in a straight row at each seat's edge.
#pragma once

#include "tables/drossiks/seat.h"
#include "ui/toolkit.h"

namespace qd::nine {

// A marked slot for each card of the deck.
class Grid : public Group {
 public:
  // Hidden at first.
  explicit Grid(const Toolkit& toolkit);

  // Of the slots, and of the cards laid on them.
  const double scale;

  Point slotOf(Face card) const;

 private:
  Point middle_;
  Size step_;
};

// Sends the hand's cards to their places. The top seat's row may take no more than `topRoom`.
void layOutRow(const Global& global, const Seat& seat, double topRoom);

}  // namespace qd::nine
