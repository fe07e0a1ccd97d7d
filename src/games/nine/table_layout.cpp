/*
 * Computes where cards lie, both on the table and in the hands. The grid turns a card's value into
 * a column and its suit into a row, so a slot needs no lookup table. Hands are laid out afresh
 * from their current size on each call.
 */
#include "games/nine/table_layout.h"

#include <algorithm>

#include "games/nine/rules.h"

namespace qd::nine {
namespace {

constexpr double kSlotGap = 1;
constexpr int kMiddleValue = 10;
// Halfway between rows 1 and 2, so the four rows lie 1.5 and 0.5 steps above and below the middle.
constexpr double kMiddleRow = 1.5;
constexpr double kWidestStep = 30;

int rowOf(Face card) { return static_cast<int>(std::ranges::find(kRowSuits, card.lear) - kRowSuits.begin()); }

struct RowPlace {
  Point base;       // of the hand's last card
  Point direction;  // in which the others run from there
  double room;
};

// Every row lies half beyond its edge.
RowPlace rowPlace(const Global& global, Side side, Size card, double topRoom) {
  const double sW = global.sW;
  const double sH = global.sH;
  const auto pick = [&global](double pad, double phone) { return global.pick({.pad = pad, .phone = phone}); };
  const double beyond = pick(0.15, 0.05) * card.width;
  switch (side) {
    case Side::Left: return {{-beyond, pick(0.48, 0.4) * sH}, {0, -1}, pick(0.29, 0.25) * sH};
    case Side::Top: return {{pick(0.28, 0.3) * sW, -beyond}, {1, 0}, topRoom};
    case Side::Right: return {{sW + beyond, pick(0.54, 0.62) * sH}, {0, 1}, pick(0.27, 0.23) * sH};
    default: return {{0.6 * sW, sH + pick(0.02, -0.03) * card.height}, {-1, 0}, 0.45 * sW};
  }
}

}  // namespace

Grid::Grid(const Toolkit& toolkit)
    : scale(toolkit.pick({.pad = 0.65, .phone = 0.7})),
      middle_(toolkit.global.centre() - Point{0, toolkit.pick({.pad = 8, .phone = 0})}) {
  const Size slot = toolkit.images.frameSize("9_bg_") * scale;
  // Must be set before the loop, because slotOf multiplies by it.
  step_ = {slot.width + kSlotGap, slot.height + kSlotGap};
  for (const Face card : deckOf(kLowestValue, kAce)) {
    const std::string frame = card.value == kNine ? fmt::format("9_bg{}_", rowOf(card) + 1) : "9_bg_";
    toolkit.addImage(*this, frame, slotOf(card)).setScale(scale);
  }
  isVisible = false;
}

Point Grid::slotOf(Face card) const {
  return middle_ + Point{(card.value - kMiddleValue) * step_.width, (rowOf(card) - kMiddleRow) * step_.height};
}

void layOutRow(const Global& global, const Seat& seat, double topRoom) {
  const auto count = static_cast<double>(seat.hand.size());
  // Counts down to 0, so the first card lies farthest out and the last one on the base. An empty
  // hand never enters the loop, and nothing is divided by its zero count.
  for (double fromLast = count - 1; auto* card : seat.hand.getCards()) {
    const RowPlace row = rowPlace(global, seat.side, card->size(), topRoom);
    // With a room of 180, nine cards lie 20 apart, while four could take 45 but are held to 30.
    const double step = std::min(kWidestStep, row.room / count);
    // Raised in the hand's order, so each card overlaps the one before it.
    card->toFront();
    card->fly(row.base + row.direction * (step * fromLast--), turnOf(seat.side),
              global.pick({.pad = 0.9, .phone = 0.8}), {.time = 200ms});
  }
}

}  // namespace qd::nine
