/*
 * Carries out Pyramid's moves on a Position, without touching the screen. A deal fills the slots
 * and the stock; later moves shift cards between the lists or take them out. Which cards can be
 * played is worked out afresh at each call, so nothing has to be kept in step.
 */
#include "games/pyramid/rules.h"

#include <algorithm>

namespace qd::pyramid {
namespace {

constexpr int kTurnOvers = 2;

Face takeLast(Faces& cards) {
  const Face card = cards.back();
  cards.pop_back();
  return card;
}

}  // namespace

// Slot 4 is in row 2, since row 2 starts at slot 3 and row 3 at slot 6.
std::size_t rowOf(std::size_t slot) {
  std::size_t row = 0;
  while (firstSlotOf(row + 1) <= slot) ++row;
  return row;
}

Position Position::dealtFrom(Faces deck) {
  Position position;
  for (std::optional<Face>& slot : position.pyramidSlots) slot = takeLast(deck);
  // Reversed, so that the deck's first card ends up last and is drawn first.
  position.stock.assign(deck.rbegin(), deck.rend());
  return position;
}

std::optional<std::size_t> Position::slotOf(Face card) const {
  const auto slot = static_cast<std::size_t>(std::ranges::find(pyramidSlots, card) - pyramidSlots.begin());
  return slot < kSlots ? std::optional(slot) : std::nullopt;
}

bool Position::isUncovered(std::size_t slot) const {
  // Slot 4 in row 2 is covered by slots 7 and 8. For the bottom row the sum passes the last slot,
  // so nothing covers it.
  const std::size_t leftCover = slot + rowOf(slot) + 1;
  return leftCover >= kSlots || (!pyramidSlots.at(leftCover) && !pyramidSlots.at(leftCover + 1));
}

bool Position::canTurnOver() const { return close_num < kTurnOvers; }

std::size_t Position::cardsLeft() const {
  const auto inPyramid = std::ranges::count_if(pyramidSlots, &std::optional<Face>::has_value);
  return static_cast<std::size_t>(inPyramid) + stock.size() + waste.size();
}

Faces Position::playableCards() const {
  Faces cards;
  for (std::size_t slot = 0; const std::optional<Face>& card : pyramidSlots) {
    if (card && isUncovered(slot)) cards.push_back(*card);
    ++slot;
  }
  // While the newest card lies apart, the top of the heap is in play too.
  for (const Face card : firstOf({waste.rbegin(), waste.rend()}, isNewestApart ? 2 : 1)) cards.push_back(card);
  return cards;
}

Faces Position::removableCards() const {
  const Faces playable = playableCards();
  return where(playable, [&](Face card) {
    return card.value == kKing || std::ranges::any_of(playable, [card](Face other) { return isPair(card, other); });
  });
}

// The stock must not be empty.
void Position::draw() {
  waste.push_back(takeLast(stock));
  isNewestApart = true;
}

// Moving the newest first leaves the oldest last, so the cards come up again in the same order.
void Position::turnOver() {
  while (!waste.empty()) stock.push_back(takeLast(waste));
  isNewestApart = false;
  ++close_num;
}

void Position::remove(Face card) {
  if (const std::optional<std::size_t> slot = slotOf(card)) pyramidSlots.at(*slot).reset();
  // Asked before the erase, because it compares with the last card of the waste.
  if (liesApart(card)) isNewestApart = false;
  std::erase(waste, card);
}

}  // namespace qd::pyramid
