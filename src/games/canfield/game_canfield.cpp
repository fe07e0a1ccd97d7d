/*
 * Deals a Canfield board and keeps its tableau piles fed from the reserve. The constructor builds
 * the columns and puts the whole deck on the stock; dealCards then spreads it and sets the base
 * value that rules_ asks of an empty foundation. When a move empties a tableau pile, afterMove
 * plans a delayed refill and returns the step that undoes it. Until that refill is due, canSend
 * holds the reserve's cards back by way of refillDue_.
 */
#include "games/canfield/game_canfield.h"

#include <array>

namespace qd::canfield {
namespace {

struct Foundation {
  Suit lear;
  std::string_view slotFrame;
};

// From the left. The base card goes to the last.
constexpr std::array kSuitFoundations{
    Foundation{Suit::Spades, "piki_bg_pas_"},
    Foundation{Suit::Hearts, "chervi_bg_pas_"},
    Foundation{Suit::Diamonds, "bubi_bg_pas_"},
    Foundation{Suit::Clubs, "kresti_bg_pas_"},
};

constexpr Duration kTableauDelay = 1000ms;
constexpr Duration kBaseCardDelay = 1500ms;  // play begins as it starts
constexpr Duration kRefillDelay = 200ms;
constexpr Duration kDoubleTapLock = 1000ms;

constexpr PileTableStyle kStyle{.table = {.hintLowAlpha = 0.5},
                                .column = {.wasteOffset = 0.6, .wasteOnWholeUnits = false},
                                .secondTapIsQuiet = false,
                                .turnUpSound = std::nullopt};
constexpr StockStyle kStockStyle{.padAcross = 1.2, .returnSound = Sound::s12_2, .returnsTopFirst = true};

}  // namespace

Table::Table(const Toolkit& toolkit)
    : StockTable(toolkit, kStyle, kStockStyle), reserve_(addColumn(PileType::Reserve, {stock().x, tableauPlace(0).y})) {
  for (int pile = kTableauPiles; pile-- > 0;) addColumn(PileType::Tableau, tableauPlace(pile));
  for (int pile = kFoundations; const auto& [lear, slotFrame] : kSuitFoundations) {
    addColumn(PileType::Foundation, foundationPlace(--pile), slotFrame).lear = lear;
  }
  addCards(solitaireDeck(), stock().position());
}

bool Table::canDeal() const { return findBaseCard(facesOf(cards())).has_value(); }

void Table::dealCards() {
  // One iterator runs through reserve, tableau and stock in turn. findBaseCard relies on this
  // order when it leaves out the first 13 + 4 cards.
  auto next = cards().begin();
  for (int step = 1; step <= kReserveCards; ++step, ++next) {
    reserve_.addCard(**next);
    dealCard(**next, step == kReserveCards, 100ms, step * kDealStagger);
  }
  for (int step = 1; auto* column : columnsOf(PileType::Tableau)) {
    column->addCard(**next);
    dealCard(**next++, true, 500ms, kTableauDelay + step++ * kDealStagger);
  }
  stock().addCards({next, cards().end()});

  // The index counts through all of cards(), not through the stock. value() throws if there is no
  // such club, so canDeal has to hold before the deal.
  QuellmarsCard& base = *cards()[findBaseCard(facesOf(cards())).value()];
  rules_.baseValue = base.face.value;
  columnsOf(PileType::Foundation).back()->addCard(base);
  dealCard(base, true, 200ms, kBaseCardDelay);
  after(kBaseCardDelay, [this] { setPaused(false); });
}

void Table::onCardReleased(QuellmarsCard& card, bool isDoubleTap) {
  StockTable::onCardReleased(card, isDoubleTap);
  if (isDoubleTap) lockTouchesFor(kDoubleTapLock);
}

// A card that a refill is about to take stays, or undoing the two moves would leave the reserve in another order.
bool Table::canSend(const QuellmarsCard& card) const {
  return StockTable::canSend(card) && (card.column != &reserve_ || now() >= refillDue_);
}

Undo::Revert Table::afterMove(Column& source, Column& /*target*/) {
  // Only a tableau pile that the move has emptied gets a refill, and only while the reserve has
  // cards; otherwise there is nothing more to undo.
  if (source.columnType != PileType::Tableau || !source.isEmpty() || reserve_.isEmpty()) return nullptr;
  refillDue_ = now() + kRefillDelay;
  after(kRefillDelay, [this, &source] { refillFromReserve(source); });
  // Has to run while the moved cards are still away, because it takes the pile's last card for the
  // refill. A pile that is still empty had no refill yet.
  return [this, &source] {
    if (!source.isEmpty()) returnToReserve(*source.getLastCard());
  };
}

void Table::refillFromReserve(Column& column) {
  // An undo may have come first, or another pile's refill.
  if (!column.isEmpty() || reserve_.isEmpty()) return;
  dropCarriedFrom(reserve_);
  column.addCard(*reserve_.getLastCard());
  play(Sound::s7_1_1);
  reserve_.setCardsPositions();
  column.setCardsPositions();
  openLastCard(reserve_, kStyle.turnUpTime);
}

void Table::returnToReserve(QuellmarsCard& card) {
  // Mirrors the refill, which opened this card when it became the last.
  if (!reserve_.isEmpty()) reserve_.getLastCard()->close(kTurnBackTime);
  reserve_.addCard(card);
  reserve_.setCardsPositions();
}

Cascade Table::winCascade() {
  Cascade cascade = StockTable::winCascade();
  cascade.drift = randomSwing(engine().random, *cards().front());
  return cascade;
}

}  // namespace qd::canfield
