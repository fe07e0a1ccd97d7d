/*
 * Turns touches on cards into moves between piles. A press asks the rules and lifts a run into
 * `carried_`; the release empties it and looks for a target, near the card or, on a double tap,
 * among the foundations. `moveCards` then changes the piles, settles both, uncovers the source's
 * new top card and records the undo, after which `checkWin` judges the result. The rules see the
 * columns only as plain `Pile` values.
 */
#include "tables/quellmars/pile_table.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace qd {
namespace {

constexpr double kTargetBelowTop = 30;

std::string_view usualSlot(PileType type) {
  switch (type) {
    case PileType::Foundation: return "tuz_slot_bg_pas_";
    case PileType::Stock:
    case PileType::FreeCell: return "update_slot_bg_pas_";
    case PileType::Waste: return "";
    default: return "home_slot_bg_pas_";
  }
}

}  // namespace

PileTable::PileTable(const Toolkit& toolkit, const PileTableStyle& style)
    : QuellmarsTable(toolkit, style.table), pileStyle_(style) {}

QuellmarsCards PileTable::checkAvailableTurns() const {
  std::vector<Pile> piles;
  // The values keep the order of `columns_`, so the pile number in a `CardPlace` can index the
  // columns below.
  std::ranges::transform(columns_, std::back_inserter(piles), &Column::pile);
  QuellmarsCards cards;
  for (const CardPlace place : hintedCards(piles, rules())) {
    cards.push_back(columns_[place.pile]->getCards()[place.index]);
  }
  return cards;
}

Column& PileTable::addColumn(PileType type, Point place, std::optional<std::string_view> slotFrame) {
  Column& column =
      slotLayer().add<Column>(*this, type, slotFrame.value_or(usualSlot(type)), style().cardScale, pileStyle_.column);
  column.moveTo(place);
  columns_.push_back(&column);
  return column;
}

Columns PileTable::columnsOf(PileType type) const {
  Columns found = columns_;
  // Filtering a copy keeps the order in which the piles were made; the automatic drop and the win
  // cascade both go by it.
  std::erase_if(found, [type](const Column* column) { return column->columnType != type; });
  return found;
}

Point PileTable::tableauPlace(int fromRight, double step) const {
  const double margin = pick({.pad = 0.95, .phone = 1.05});
  return {global.sW - (margin + fromRight * step) * cardSize().width, 2.14 * cardSize().height};
}

Point PileTable::foundationPlace(int fromRight, double step) const {
  return {tableauPlace(fromRight, step).x, stockPlace().y};
}

void PileTable::dealCard(QuellmarsCard& card, bool faceUp, Duration time, Duration delay) {
  // Turning and sound wait for the start of the flight, so a game can queue its whole deal at once
  // with growing delays.
  const auto start = [this, &card, faceUp, time] {
    if (faceUp) card.open(time);
    play(faceUp ? Sound::s7_1 : Sound::s7_2);
  };
  card.column->flyIn(card, {.time = time, .delay = delay, .onStart = start});
}

void PileTable::onCardPressed(QuellmarsCard& card, const Touch& touch) { pickUp(card, touch); }

void PileTable::pickUp(QuellmarsCard& card, const Touch& touch) {
  const Column& column = *card.column;
  if (!rules().canMoveCards(column.pile(), column.indexOf(card))) return;

  carried_ = column.getCardsAfterCard(card);
  carry().pickUp({carried_.begin(), carried_.end()}, touch, style().cardScaleTaken);
  for (std::size_t place = 0; QuellmarsCard * lifted : carried_) {
    lifted->setLifted(pileStyle_.liftsShadows);
    // The distance to where the next card hangs, over the height of the enlarged face, is the
    // share of this card left in view. It is taken before `++place` moves on; the last card has
    // nothing over it and gets 1.
    const double gap = Carry::hangOf(place + 1) - Carry::hangOf(place);
    lifted->fitIndex(++place == carried_.size() ? 1 : gap / (lifted->faceSize().height * style().cardScaleTaken));
  }

  const bool isQuiet = pileStyle_.secondTapIsQuiet && column.columnType != PileType::Waste;
  // Remembered for the release, which gives the drop sound to a pick-up that was heard.
  pickUpSounded_ = !isQuiet || sinceLastRelease() > kDoubleTapTime;
  if (pickUpSounded_) play(Sound::s8);
}

void PileTable::dropCarriedFrom(const Column& column) {
  // A carried run comes from one pile, so its first card speaks for all.
  if (carried_.empty() || carried_.front()->column != &column) return;
  carry().release();
  // Emptied, so that a plain release later on finds nothing to drop.
  carried_.clear();
  pickUpSounded_ = false;
  column.setCardsPositions();
}

void PileTable::onCardReleased(QuellmarsCard& card, bool isDoubleTap) {
  carry().release();
  const QuellmarsCards carried = std::exchange(carried_, {});
  // A double tap tries only the foundations, and only with the top card; a plain release tries
  // only piles within reach. If neither finds a target, carried cards go back to their places
  // below.
  const bool isSent = isDoubleTap && &card == card.column->getLastCard() && canSend(card);
  Column* target = nullptr;
  if (isSent) target = checkCardDropAuto(card);
  if (!isDoubleTap && !carried.empty()) target = checkCardDrop(carried);

  // The exchange stands first, so the flag is cleared on every release. After a quiet pick-up, a
  // double tap can still bring the sound.
  if (std::exchange(pickUpSounded_, false) || (isSent && (target || !carried.empty()))) play(Sound::s9);
  if (target) {
    // Asked from the pile again, because a double tap can send a card that the press did not pick
    // up, and then `carried` is empty.
    moveCards(card.column->getCardsAfterCard(card), *target);
    checkWin();
  } else if (!carried.empty()) {
    card.column->setCardsPositions();
  }
  if (isSent) card.setScale(style().cardScale);
}

bool PileTable::canSend(const QuellmarsCard& card) const {
  return card.isOpen() && (card.column->columnType != PileType::Foundation || pileStyle_.doubleTapOnFoundations);
}

bool PileTable::accepts(const Column& column, const QuellmarsCards& cards) const {
  // The cards' own pile is ruled out before the rules are asked, so a run let go over it simply
  // returns.
  return cards.front()->column != &column && rules().accepts(column.pile(), cards.front()->face, cards.size());
}

Box PileTable::dropTarget(const Column& column) const {
  Size size = images.frameSize(pileStyle_.targetFrame);
  const bool isBareFoundation = column.columnType == PileType::Foundation && column.isEmpty();
  if (pileStyle_.stretchesTargets && !isBareFoundation) size.height = cardSize().height;
  const double scale = style().cardScale;
  if (column.isEmpty() || column.columnType != PileType::Tableau) return Box::around(column.position(), size * scale);

  const Point top = column.placeOf(*column.getLastCard());
  // The target grows with the fan: if the top card's place is 200 below the pile's, 200 is added
  // to the height before scaling. An empty pile, or one outside the tableau, has returned above.
  if (pileStyle_.stretchesTargets) size.height += top.y - column.y;
  return Box::around(top + Point{0, kTargetBelowTop}, size * scale);
}

// The nearest of the piles that take the cards and are within their reach.
Column* PileTable::checkCardDrop(const QuellmarsCards& cards) const {
  // Only the lowest carried card is measured, even when a whole run hangs from it.
  const Card& card = *cards.front();
  Columns candidates = columns_;
  std::erase_if(candidates, [&](const Column* column) {
    return !accepts(*column, cards) || !isOverlapping(card, dropTarget(*column), pileStyle_.dropReach);
  });
  const auto nearest = std::ranges::min_element(
      candidates, {}, [&](const Column* column) { return distance(card.position(), dropTarget(*column).centre()); });
  return nearest == candidates.end() ? nullptr : *nearest;
}

Column* PileTable::checkCardDropAuto(QuellmarsCard& card) const {
  // The first foundation that accepts wins, so where several empty ones would take an ace, the one
  // made earliest gets it.
  for (Column* foundation : columnsOf(PileType::Foundation)) {
    if (accepts(*foundation, {&card})) return foundation;
  }
  return nullptr;
}

void PileTable::moveCards(const QuellmarsCards& cards, Column& target) {
  // Read before `addCards`, which takes the cards out of this pile.
  Column& source = *cards.front()->column;
  target.addCards(cards);
  source.setCardsPositions();
  target.setCardsPositions();
  // Only now is the source's last card the one that the move uncovered.
  const bool turnedUp = openLastCard(source, pileStyle_.turnUpTime, pileStyle_.turnUpSound);

  // `afterMove` runs here, while the capture is built, and only its result waits for the undo. The
  // revert goes backwards: the follow-up first, then the uncovered card is closed while it is
  // still the source's top, and only then do the moved cards return onto it.
  addUndo([this, cards, &source, &target, turnedUp, revertFollowUp = afterMove(source, target)] {
    play(Sound::s12_1);
    if (revertFollowUp) revertFollowUp();
    if (turnedUp) source.getLastCard()->close(kTurnBackTime);
    source.addCards(cards);
    target.setCardsPositions();
    source.setCardsPositions();
  });
}

bool PileTable::openLastCard(Column& column, Duration time, std::optional<Sound> sound) {
  if (column.isEmpty() || column.getLastCard()->isOpen()) return false;
  column.getLastCard()->open(time);
  // A card that is alone in its pile turns without the sound.
  if (sound && column.getCards().size() > 1) play(*sound);
  return true;
}

void PileTable::checkWin() {
  const auto isHome = [](const QuellmarsCard* card) { return card->column->columnType == PileType::Foundation; };
  if (std::ranges::all_of(cards(), isHome)) win();
}

// The foundations are stripped evenly, from the top down.
Cascade PileTable::winCascade() {
  // One swing for each foundation; `at` throws if there are more of them than swings.
  constexpr std::array kSwings{-145.0, -160.0, -150.0, -160.0};
  const Columns foundations = columnsOf(PileType::Foundation);
  Cascade cascade{.stagger = 80ms};
  // Starts at kKing - 1 and ends at 0, so each foundation must hold at least kKing cards by now.
  for (std::size_t index = kKing; index-- > 0;) {
    for (std::size_t number = 0; number < foundations.size(); ++number) {
      cascade.flights.push_back({foundations[number]->getCards()[index], kSwings.at(number)});
    }
  }
  return cascade;
}

}  // namespace qd
