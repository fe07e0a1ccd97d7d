#include "games/solitaire/game_solitaire.h"

namespace qd::solitaire {
namespace {

constexpr int kTableauPiles = 8;
constexpr int kFreeCells = 4;  // also the number of piles in the left half

// In card sizes.
constexpr PerLayout<> kFirstPile{.pad = 1.2, .phone = 1.8};
constexpr PerLayout<> kMargins{.pad = 0.7, .phone = 1.5};
constexpr PerLayout<> kMiddleGap{.pad = 0.15, .phone = 0.5};
constexpr double kTopRow = 0.9;
constexpr double kTableauRow = 2;
constexpr double kDeckAboveBottom = 0.98;

constexpr Duration kDealTime = 4000ms;

constexpr PileTableStyle kStyle{.table = {.idleUndoDims = false},
                                .column = {.bottomMargin = 0.6, .tableauMoveTime = 140ms},
                                .dropReach = 0.65,
                                .targetFrame = "home_slot_bg_pas_",
                                .secondTapIsQuiet = false,
                                .doubleTapOnFoundations = true};

// The further right a pile lies, the more slowly it fills; piles and rows count from 1.
constexpr int dealStep(int pile, int row) { return pile * row + kTableauPiles; }

}  // namespace

Table::Table(const Toolkit& toolkit) : PileTable(toolkit, kStyle), rules_(global._difficulty == 1) {
  for (int pile = 0; pile < kTableauPiles; ++pile) addColumn(PileType::Tableau, pilePlace(pile, kTableauRow));
  for (int pile = kFreeCells; pile < kTableauPiles; ++pile) addColumn(PileType::Foundation, pilePlace(pile, kTopRow));
  for (int pile = 0; pile < kFreeCells; ++pile) addColumn(PileType::FreeCell, pilePlace(pile, kTopRow));

  const Point corner{columnsOf(PileType::Tableau).back()->x, global.sH - kDeckAboveBottom * cardSize().height};
  addCards(rules_.suited(solitaireDeck()), corner);
}

Point Table::pilePlace(int pile, double down) const {
  const auto [width, height] = cardSize();
  const double step = (global.sW - pick(kMargins) * width) / (kTableauPiles + 0.5);
  const double gap = pile < kFreeCells ? 0 : pick(kMiddleGap);
  return {(pick(kFirstPile) + gap) * width + pile * step, down * height};
}

void Table::dealCards() {
  auto next = cards().begin();
  for (int pile = 1; auto* column : columnsOf(PileType::Tableau)) {
    const int count = pile <= kFreeCells ? 7 : 6;
    column->addCards({next, next + count});
    for (int row = 1; row <= count; ++row) dealCard(**next++, true, 500ms, dealStep(pile, row) * kDealStagger);
    ++pile;
  }
  after(kDealTime, [this] { setPaused(false); });
}

// A dead end is no loss: it is only noted, and the user can still undo or give up.
void Table::onCardReleased(QuellmarsCard& card, bool isDoubleTap) {
  PileTable::onCardReleased(card, isDoubleTap);
  if (checkAvailableTurns().empty()) engine().log("gameOver");
}

}  // namespace qd::solitaire
