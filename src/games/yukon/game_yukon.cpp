/*
 * Deals the deck over the tableau piles by a fixed timetable, and leaves the judging of moves to
 * the rules object. The constructor makes the columns and the cards, which dealCards then looks up
 * and joins. The pause is lifted by a timer once the deal has run its course.
 */
#include "games/yukon/game_yukon.h"

#include <array>

namespace qd::yukon {
namespace {

constexpr int kTableauPiles = 7;
constexpr int kOpenCards = 5;  // on top of each pile; the first has only one
constexpr Duration kFlightTime = 300ms;

constexpr PileTableStyle kStyle{.table = {.idleUndoDims = false},
                                .column = {.spareSteps = 2},
                                .targetFrame = "home_slot_bg_pas_",
                                .stretchesTargets = false,
                                .liftsShadows = false,
                                .secondTapIsQuiet = false,
                                .doubleTapOnFoundations = true,
                                .turnUpSound = std::nullopt};

// When each card of each pile flies out, bottom first: in rounds from the right, and the face-up cards last.
const std::array<std::vector<int>, kTableauPiles> kDealSteps{{
    {7},
    {6, 28, 34, 40, 46, 52},
    {5, 12, 27, 33, 39, 45, 51},
    {4, 11, 16, 26, 32, 38, 44, 50},
    {3, 10, 15, 19, 25, 31, 37, 43, 49},
    {2, 9, 14, 18, 21, 24, 30, 36, 42, 48},
    {1, 8, 13, 17, 20, 22, 23, 29, 35, 41, 47},
}};

}  // namespace

Table::Table(const Toolkit& toolkit) : PileTable(toolkit, kStyle) {
  for (int pile = kTableauPiles; pile-- > 0;) addColumn(PileType::Tableau, tableauPlace(pile));
  for (int pile = kFoundations; pile-- > 0;) addColumn(PileType::Foundation, foundationPlace(pile));
  addCards(solitaireDeck(), stockPlace());
}

void Table::dealCards() {
  auto next = cards().begin();
  for (std::size_t pile = 0; auto* column : columnsOf(PileType::Tableau)) {
    const std::vector<int>& steps = kDealSteps.at(pile++);
    // The row of steps also sets the pile's size. The rows add up to 52, so the deck must hold at
    // least that many cards.
    const auto end = next + std::ssize(steps);
    column->addCards({next, end});
    for (const int step : steps) {
      // In the pile of six, end - next runs from 6 down to 1: the bottom card stays face down and
      // the other five open.
      dealCard(**next, end - next <= kOpenCards, kFlightTime, step * kDealStagger);
      ++next;
    }
  }
  // The highest step is 52, so with 52 cards this waits until the last one has flown.
  after(std::ssize(cards()) * kDealStagger + kFlightTime, [this] { setPaused(false); });
}

void Table::checkWin() {
  PileTable::checkWin();
  // The base check returns nothing, so its outcome is read from whether the table is paused
  // afterwards.
  if (paused()) after(1ms, [this] { play(Sound::s10); });
}

}  // namespace qd::yukon
