/*
 * Builds the piles with the whole deck on the stock, then deals the triangle and leaves the rest
 * there. All flights are scheduled at once with growing delays, and setPaused(false) comes after
 * them. A waste card that is still moving can be neither taken nor sent.
 */
#include "games/kosynka/game_kosynka.h"

namespace qd::kosynka {
namespace {

constexpr int kTableauPiles = 7;
constexpr PerLayout<> kPileStep{.pad = 1.246, .phone = 1.25};

constexpr Duration kDealTime = 2000ms;
constexpr Duration kTurnUpTime = 400ms;

// The cards fly out row by row, from the left; piles and rows count from 1.
constexpr int dealStep(int pile, int row) { return pile + kTableauPiles * (row - 1) - row * (row - 1) / 2; }

}  // namespace

Table::Table(const Toolkit& toolkit) : StockTable(toolkit, {}, {}) {
  const double step = pick(kPileStep);
  for (int pile = kTableauPiles; pile-- > 0;) addColumn(PileType::Tableau, tableauPlace(pile, step));
  for (int pile = kFoundations; pile-- > 0;) addColumn(PileType::Foundation, foundationPlace(pile, step));
  addCards(solitaireDeck(), stock().position());
}

void Table::dealCards() {
  auto next = cards().begin();
  for (int pile = 1; auto* column : columnsOf(PileType::Tableau)) {
    // Pile 1 takes one card and pile 7 seven, 28 in all.
    column->addCards({next, next + pile});
    next += pile;
    for (int row = 1; auto* card : column->getCards()) {
      // Row 1 has steps 1 to 7. Row 2 starts at pile 2, with 2 + 7 - 1 = 8, and the last card of
      // pile 7 is step 28.
      dealCard(*card, false, 500ms, dealStep(pile, row++) * kDealStagger);
    }
    // The count moves on to the next pile only here, after the inner loop has used it.
    after(kDealTime + pile++ * kDealStagger, [this, column] { openLastCard(*column, 300ms, Sound::s14); });
  }
  stock().addCards({next, cards().end()});
  after(kDealTime + kTurnUpTime, [this] { setPaused(false); });
}

// Only once it rests in the fan.
bool Table::canTakeFromWaste(const QuellmarsCard& card) const { return card.x == card.column->placeOf(card).x; }

bool Table::canSend(const QuellmarsCard& card) const {
  return StockTable::canSend(card) && (card.column->columnType != PileType::Waste || canTakeFromWaste(card));
}

}  // namespace qd::kosynka
