// Pyramid: cards are removed in pairs that add up to 13, and a king alone.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "cards/face.h"

namespace qd::pyramid {

// The slots count from 0 at the apex, row by row and from the left; the rows count from 0 too.
inline constexpr std::size_t kRows = 7;
constexpr std::size_t firstSlotOf(std::size_t row) { return row * (row + 1) / 2; }
inline constexpr std::size_t kSlots = firstSlotOf(kRows);
std::size_t rowOf(std::size_t slot);

constexpr bool isPair(Face one, Face other) { return one.value + other.value == kKing; }

// Where every card is. One that is nowhere has been removed.
struct Position {
  std::array<std::optional<Face>, kSlots> pyramidSlots;
  Faces stock;  // the last is turned next
  Faces waste;  // oldest first
  // The card turned last lies beside the heap of the others, until it is removed.
  bool isNewestApart = false;
  int close_num = 0;  // how often the waste has been turned over

  // Deals from the end of the deck.
  static Position dealtFrom(Faces deck);

  std::optional<std::size_t> slotOf(Face card) const;
  bool isUncovered(std::size_t slot) const;
  bool isInStock(Face card) const { return holds(stock, card); }
  bool isInWaste(Face card) const { return holds(waste, card); }
  bool liesApart(Face card) const { return isNewestApart && waste.back() == card; }
  bool canTurnOver() const;
  std::size_t cardsLeft() const;

  // The uncovered cards of the pyramid in slot order, and then those of the waste, newest first.
  Faces playableCards() const;
  // Those of them that are kings or have a partner.
  Faces removableCards() const;

  void draw();
  void turnOver();
  void remove(Face card);
};

}  // namespace qd::pyramid
