/*
 * Draws cards from the stock to the waste, turns the waste back into an empty stock, and gives the
 * undo list a revert for each. The piles change at once through addCard, and flyOver then animates
 * the cards with staggered delays. A drawn card keeps its place in the draw in deck_ind, which
 * later sets the length of its flights. Two deadlines, compared with now(), guard the table:
 * latchedUntil_ holds back presses on the stock and waste, and busyUntil_ feeds isBusy.
 */
#include "tables/quellmars/stock_table.h"

#include <algorithm>

namespace qd {
namespace {

constexpr Duration kLatchTime = 300ms;
constexpr Duration kDrawStep = 100ms;
constexpr Duration kTurnOverTime = 50ms;
constexpr Duration kTurnOverStagger = 20ms;
constexpr Duration kReturnStagger = 10ms;

// Turns a pile over onto another, so that its top card ends up lowest.
void invertOnto(const Column& from, Column& to) {
  while (!from.isEmpty()) to.addCard(*from.getLastCard());
}

}  // namespace

// The waste is placed from the stock's position, so stock_ must stay declared before waste_.
StockTable::StockTable(const Toolkit& toolkit, const PileTableStyle& style, const StockStyle& stockStyle)
    : PileTable(toolkit, style),
      stockStyle_(stockStyle),
      stock_(addColumn(PileType::Stock, stockPlace(stockStyle.padAcross))),
      waste_(addColumn(PileType::Waste, stock_.position())),
      drawCount_(global._difficulty == 1 ? 1 : 3) {
  actOn(stock_, Phase::Began, [this] {
    if (!paused() && !isLatched() && stock_.isEmpty()) turnWasteOver();
  });
}

void StockTable::onCardPressed(QuellmarsCard& card, const Touch& touch) {
  if (card.column != &stock_ && card.column != &waste_) {
    pickUp(card, touch);
    return;
  }
  if (isLatched()) return;
  // The latch is set even when the press leads to nothing, as with a waste card that
  // canTakeFromWaste refuses.
  latchedUntil_ = now() + kLatchTime;
  if (card.column == &stock_) {
    openNextDeckCards();
  } else if (card.isOpen() && canTakeFromWaste(card)) {
    pickUp(card, touch);
  }
}

void StockTable::openNextDeckCards() {
  QuellmarsCards drawn;
  for (int place = 1; place <= drawCount_ && !stock_.isEmpty(); ++place) {
    QuellmarsCard& card = *stock_.getLastCard();
    // Set before flyOver, which reads it: the third card waits 200ms and then flies for 3 * 100 =
    // 300ms.
    card.deck_ind = place;
    waste_.addCard(card);
    flyOver(card, kDrawStep, (place - 1) * kDrawStep, Sound::s7_1_1);
    drawn.push_back(&card);
    // Reaches just past the start of the last flight, not its landing: 201ms for three cards.
    busyUntil_ = now() + (place - 1) * kDrawStep + 1ms;
  }
  addUndo([this, drawn] { closeLastOpenedCards(drawn); });
}

void StockTable::closeLastOpenedCards(const QuellmarsCards& drawn) {
  play(Sound::s12_1);
  Duration delay = 0ms;
  // Last drawn goes back first, so the card that was on top of the stock ends on top again.
  for (auto card = drawn.rbegin(); card != drawn.rend(); ++card, delay += kDrawStep) {
    stock_.addCard(**card);
    flyOver(**card, kDrawStep, delay, std::nullopt);
  }
}

void StockTable::turnWasteOver() {
  play(Sound::s5);
  // Copied before the waste is emptied, because the flights and the revert both need the old
  // order.
  const QuellmarsCards turned = waste_.getCards();
  std::vector<int> fanPlaces;
  invertOnto(waste_, stock_);
  for (Duration delay = kTurnOverStagger; auto* card : turned) {
    fanPlaces.push_back(card->deck_ind);
    flyOver(*card, kTurnOverTime, delay, Sound::s6);
    // Each card overwrites the deadline, so the last one sets it: a third card with deck_ind 3
    // gives 60 + 3 * 50 = 210ms.
    latchedUntil_ = busyUntil_ = now() + delay + card->deck_ind * kTurnOverTime;
    delay += kTurnOverStagger;
  }
  // Draws made and undone since may have given the cards other places in the fan.
  addUndo([this, turned, fanPlaces] {
    for (std::size_t index = 0; index < turned.size(); ++index) turned[index]->deck_ind = fanPlaces[index];
    undoCloseOpenedCards();
  });
}

void StockTable::undoCloseOpenedCards() {
  invertOnto(stock_, waste_);
  QuellmarsCards returning = waste_.getCards();
  // Reorders only the flights; the waste itself is already in its final order.
  if (stockStyle_.returnsTopFirst) std::ranges::reverse(returning);
  for (Duration delay = kReturnStagger; auto* card : returning) {
    flyOver(*card, kTurnOverTime, delay, stockStyle_.returnSound);
    delay += kReturnStagger;
  }
}

void StockTable::flyOver(QuellmarsCard& card, Duration timePerPlace, Duration delay, std::optional<Sound> sound) {
  const Duration time = card.deck_ind * timePerPlace;
  // The side to show is chosen from the card's pile when the flight starts, not when it is
  // scheduled.
  const auto turn = [this, &card, time, sound] {
    card.column == &waste_ ? card.open(time) : card.close(time);
    if (sound) play(*sound);
    // It slips under the cards of the waste that have gone ahead of it.
    for (QuellmarsCard* above : waste_.getCardsAfterCard(card)) {
      if (above->isOpen()) above->toFront();
    }
  };
  card.column->flyIn(card, {.time = time, .delay = delay, .onStart = turn});
}

}  // namespace qd
