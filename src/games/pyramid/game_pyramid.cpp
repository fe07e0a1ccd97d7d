/*
 * Plays Pyramid by keeping position_ as the account of where each card belongs and sending the
 * cards after it. A press draws from the stock or lifts a playable card; the release then tries to
 * remove a king or a pair. A move first has the position copied for undo, then changes it, and
 * only then starts the flights, which look up the new places. Undo puts the copy back before it
 * moves cards, so one place lookup serves both directions.
 */
#include "games/pyramid/game_pyramid.h"

#include <algorithm>

namespace qd::pyramid {
namespace {

constexpr TableStyle kStyle{.touchStopsHints = false, .menuOpensWhilePaused = true};

// In card widths.
constexpr double kWasteStep = 1.1;
// Neighbours in a row lie two of these apart, which is 1.04 card widths and leaves a narrow gap.
constexpr double kHalfSlotStep = 0.52;

constexpr double kDropReach = 1;

constexpr Duration kDealStep = 50ms;
constexpr Duration kDealFlightTime = 500ms;
// Leaves time to spare: the 28 cards start 50 ms apart, the last at 1400 ms, and it lands at 1900
// ms.
constexpr Duration kDealTime = 3000ms;
constexpr Duration kSettleTime = 100ms;
constexpr Duration kTurnTime = 200ms;
constexpr Duration kDrawTime = 300ms;
constexpr Duration kTurnOverStagger = 30ms;
constexpr Duration kDiscardTime = 300ms;
constexpr Duration kRestoreTime = 250ms;

// How far left of the apex a row begins, in half steps: each row is centred, so that a card lies half under each of the
// two cards that cover it.
constexpr double rowOffset(std::size_t row) { return static_cast<double>(row); }
// From the apex's mark, in half steps: so far the pyramid keeps within the screen and clear of the waste.
constexpr double kApexShift = -1.5;

}  // namespace

Table::Table(const Toolkit& toolkit)
    : QuellmarsTable(toolkit, kStyle),
      stockSlot_(addImage(slotLayer(), "update_slot_bg_pas_", stockPlace())),
      deniedSlot_(addImage(slotLayer(), "close_slot_bg_pas_", stockPlace())),
      discardPile_(
          addImage(slotLayer(), "home_slot_bg_pas_", {global.sW - 1.2 * cardSize().width, cardSize().height})) {
  updateStockSlot();
  const auto turnOver = [this](const Touch&) {
    if (position_.stock.empty()) closeCards();
  };
  listen(stockSlot_, {.onPress = turnOver});
  addCards(solitaireDeck(), stockPlace());
}

// The face must belong to a card on the table, since the search result is dereferenced as it is.
QuellmarsCard& Table::cardOf(Face face) const { return **std::ranges::find(cards(), face, &Card::face); }

QuellmarsCards Table::cardsOf(const Faces& faces) const {
  QuellmarsCards found;
  for (const Face face : faces) found.push_back(&cardOf(face));
  return found;
}

// Tries the pyramid, the stock and the waste in turn; a card found in none of them has been
// removed and belongs on the discard pile.
Point Table::placeOf(Face card) const {
  if (const std::optional<std::size_t> slot = position_.slotOf(card)) return slotPlace(*slot);
  if (position_.isInStock(card)) return stockPlace();
  if (!position_.isInWaste(card)) return discardPile_.position();
  // The newest card lies one step, 1.1 card widths, from the stock and the heap two steps, so each
  // draw pushes the card before it onto the heap.
  return stockPlace() + Point{kWasteStep * cardSize().width, 0} * (position_.liesApart(card) ? 1 : 2);
}

Point Table::slotPlace(std::size_t slot) const {
  const auto [width, height] = cardSize();
  const Point stock = stockPlace();
  const double mark = pick({.pad = stock.x + 4.95 * width, .phone = global.sW / 2 + 1.5 * width});
  const Point apex{mark + kApexShift * kHalfSlotStep * width, stock.y + height / 2};
  const double rowStep = (global.sH - 2 * stock.y) / 7.2;

  const std::size_t row = rowOf(slot);
  // Row 2 starts at slot 3 and shifts left by 2, so slots 3, 4 and 5 get -2, 0 and 2 half steps.
  const double halfSteps = 2 * static_cast<double>(slot - firstSlotOf(row)) - rowOffset(row);
  return apex + Point{halfSteps * kHalfSlotStep * width, static_cast<double>(row) * rowStep};
}

// Reads the current position, so a move must change position_ before it calls this.
void Table::slideHome(QuellmarsCard& card, Transition timing) const {
  card.fly(placeOf(card.face), 0, style().cardScale, std::move(timing));
}

void Table::dealCards() {
  position_ = Position::dealtFrom(facesOf(cards()));
  Duration delay = 0ms;
  for (std::size_t slot = 0; const std::optional<Face>& face : position_.pyramidSlots) {
    QuellmarsCard& card = cardOf(face.value());
    // The slot advances once per card, as the lambda is made. The pyramid is full at this point,
    // so only the bottom row, slots 21 to 27, is dealt face up.
    const auto start = [this, &card, faceUp = position_.isUncovered(slot++)] {
      if (faceUp) card.open(kDealFlightTime);
      play(faceUp ? Sound::s7_1 : Sound::s7_2);
    };
    card.toFront();
    slideHome(card, {.time = kDealFlightTime, .delay = delay += kDealStep, .onStart = start});
  }
  after(kDealTime, [this] { setPaused(false); });
}

void Table::onCardPressed(QuellmarsCard& card, const Touch& touch) {
  // After a turn-over a card is in the stock at once but stays open until its flight starts; until
  // then a press on it is no draw.
  just_opened_ = position_.isInStock(card.face) && !card.isOpen();
  if (just_opened_) {
    openCard();
  } else if (holds(position_.playableCards(), card.face) && !isBeingDrawn(card)) {
    carry().pickUp({&card}, touch, style().cardScaleTaken);
    play(Sound::s8);
  }
}

void Table::onCardReleased(QuellmarsCard& card, bool isDoubleTap) {
  if (std::exchange(just_opened_, false)) {
    // The end of the tap that drew a card hurries it along.
    if (isBeingDrawn(card) && !isDoubleTap) slideHome(card, {.time = kSettleTime});
    return;
  }
  carry().release();
  if (!holds(position_.playableCards(), card.face)) return;
  card.rotation = 0;
  card.setScale(style().cardScale);
  const bool isRemoved = card.face.value == kKing ? releaseKing(card, isDoubleTap) : checkPairSum(card);
  if (!isRemoved) slideHome(card, {.time = kSettleTime});
}

// One end time is enough, since only the card drawn last can lie apart. The one before it already
// counts as part of the heap and can be played.
bool Table::isBeingDrawn(const Card& card) const { return now() < drawEnds_ && position_.liesApart(card.face); }

// A double tap removes the king from wherever it lies; a drag has to end within reach of the
// discard pile.
bool Table::releaseKing(QuellmarsCard& king, bool isDoubleTap) {
  if (!isDoubleTap && !isOverlapping(king, Box::around(discardPile_.position(), cardSize()), kDropReach)) return false;
  play(Sound::s9);
  removeToDiscard({&king});
  return true;
}

// Only the nearest card is tried: an 8 dropped closer to a 9 than to a 5 goes back, although 8 and
// 5 make 13.
bool Table::checkPairSum(QuellmarsCard& card) {
  play(Sound::s9);
  QuellmarsCard* const partner = partnerOf(card);
  if (!partner) return false;
  engine().log("sum\t{}", card.face.value + partner->face.value);
  if (!isPair(card.face, partner->face)) return false;
  card.moveTo(partner->position());
  removeToDiscard({&card, partner});
  return true;
}

// The nearest playable card within reach, whatever its value.
QuellmarsCard* Table::partnerOf(const QuellmarsCard& card) const {
  QuellmarsCards candidates = cardsOf(position_.playableCards());
  // The card is playable itself and, at distance 0, would otherwise be its own nearest partner.
  std::erase_if(candidates, [&](const Card* other) {
    return other == &card || !isOverlapping(card, Box::around(other->position(), other->faceSize()), kDropReach);
  });
  const auto nearest = std::ranges::min_element(
      candidates, {}, [&](const Card* other) { return distance(card.position(), other->position()); });
  return nearest == candidates.end() ? nullptr : *nearest;
}

void Table::removeToDiscard(const QuellmarsCards& removed) {
  // Has to come before position_ changes, because it copies it. The cards return in reverse, so
  // the first of them ends up in front.
  remember("cards", [this, removed] {
    for (auto card = removed.rbegin(); card != removed.rend(); ++card) {
      (*card)->toFront();
      slideHome(**card, {.time = kRestoreTime});
    }
  });
  for (QuellmarsCard* card : removed) {
    position_.remove(card->face);
    engine().log("r\t{}", cards().size() - position_.cardsLeft());
    card->stopHint();
    slideHome(*card, {.time = kDiscardTime});
  }
  updatePyramidOpenState();
  // The stock and the waste count too, so clearing the pyramid alone is no win.
  if (position_.cardsLeft() == 0) win();
}

// Draws the last card of the stock, whichever stock card was pressed. The press handler has
// already made sure that there is one.
void Table::openCard() {
  remember("deck", [this] { undoOpenCard(); });
  position_.draw();
  // Going from oldest to newest, toFront leaves the new card on top.
  for (QuellmarsCard* card : cardsOf(position_.waste)) {
    card->toFront();
    slideHome(*card, {.time = kDrawTime});
  }
  cardOf(position_.waste.back()).open(kDrawTime);
  drawEnds_ = now() + kDrawTime;
  play(Sound::s7_1_1);
}

// Runs once the old position is back, so the drawn card is the last of the stock again.
void Table::undoOpenCard() {
  QuellmarsCard& drawn = cardOf(position_.stock.back());
  drawn.close(kDrawTime);
  drawn.toFront();
  slideHome(drawn, {.time = kDrawTime});
  if (!position_.waste.empty()) slideHome(cardOf(position_.waste.back()), {.time = kDrawTime});
}

// The turn-over, which counts even when the waste is empty.
void Table::closeCards() {
  remember("close_cards", [this] { undoCloseCards(); });
  position_.turnOver();
  updateStockSlot();
  // The stock was empty, so it now holds the former waste from newest to oldest, and the newest
  // card flies first.
  for (int index = 0; auto* card : cardsOf(position_.stock)) {
    const auto start = [this, card] {
      card->close(kTurnTime);
      play(Sound::s6);
    };
    slideHome(*card, {.time = kTurnTime, .delay = index++ * kTurnOverStagger, .onStart = start});
  }
}

void Table::undoCloseCards() {
  updateStockSlot();
  if (position_.waste.empty()) return;
  Duration delay = 0ms;
  for (QuellmarsCard* card : cardsOf(position_.waste)) {
    // Draws made and undone since may have changed the order in which the cards lie.
    card->toFront();
    slideHome(*card, {.time = kTurnTime, .delay = delay, .onStart = [card] { card->open(kTurnTime); }});
    delay += kTurnOverStagger;
  }
  // The pause outlasts the flights: three cards start at 0, 30 and 60 ms, the last lands at 260 ms
  // and the pause ends at 290 ms.
  setPaused(true);
  after(delay + kTurnTime, [this] { setPaused(false); });
}

void Table::remember(std::string_view undo_type, std::function<void()> showUndone) {
  engine().log("undo.add\t{}", undo_type);
  // The copy is made here, ahead of the move. On undo it must be in place before showUndone runs,
  // which looks up places in it.
  addUndo([this, before = position_, showUndone = std::move(showUndone)] {
    play(Sound::s12_1);
    position_ = before;
    showUndone();
    updatePyramidOpenState();
  });
}

void Table::updatePyramidOpenState() const {
  for (std::size_t slot = 0; const std::optional<Face>& face : position_.pyramidSlots) {
    // An empty slot is skipped but still counted, or the cards after it would be tested against
    // the wrong slot.
    if (face) position_.isUncovered(slot) ? cardOf(*face).open(kTurnTime) : cardOf(*face).close(kTurnTime);
    ++slot;
  }
}

// Needed after a turn-over and after its undo, the moves that change close_num.
void Table::updateStockSlot() const {
  stockSlot_.isVisible = position_.canTurnOver();
  deniedSlot_.isVisible = !position_.canTurnOver();
}

Cascade Table::winCascade() { return scatter(cards(), engine().random, Cascade::Direction::Down, -150); }

}  // namespace qd::pyramid
