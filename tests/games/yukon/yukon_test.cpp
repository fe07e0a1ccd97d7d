// Yukon.
#include <gmock/gmock.h>

#include "games/yukon/rules.h"
#include "support/pile_table_fixture.h"

namespace qd {
namespace {

using enum MoveCase::Verdict;
using enum PileType;

const Variant kYukon{"yukon", {"4_mast_popup_"}};

// The first three piles, each bottom first.
constexpr std::string_view kTableau = "10s  4c 9h 3c Qd 2s Ah  5c 6c Kd 7c 8c Jc 2c";

using Yukon = PileTableTest;

// A lifted group is written from the card that lands to the top one, and only that first card must
// fit: 9h goes onto 10s although 3c and Qd below it follow no order. A foundation takes one card
// at a time, so 2h with 9c on it is refused.
TEST(YukonRules, Moves) {
  expectVerdicts(yukon::Rules(), {{"9h 3c Qd", Tableau, "10s", Hinted},
                                  {"9h", Tableau, "10d", Refused},
                                  {"Ah", Tableau, "2s", Unhinted},
                                  {"Kh 4h", Tableau, "", Hinted},
                                  {"Qh", Tableau, "", Refused},
                                  {"Ah", Foundation, "", Hinted},
                                  {"2h 9c", Foundation, "Ah", Refused}});
}

TEST_F(Yukon, TakesNoTouchUntilItHasDealt) { expectDealToTake(kYukon, 3900ms); }

TEST_F(Yukon, DealsFiveOpenCardsOntoEachPileButTheFirst) {
  deal(kYukon, {});
  for (std::size_t number = 0; number < 7; ++number) {
    const Pile pile = column(Tableau, number).pile();
    EXPECT_EQ(pile.faceDown, number);
    // Pile 3, for one, has 3 cards face down and 8 in all, which leaves five open. The seven
    // sizes, 1 and then 6 to 11, add up to 52.
    EXPECT_EQ(pile.cards.size(), number == 0 ? 1 : number + 5);
  }
}

TEST_F(Yukon, UndoTurnsDownOnlyWhatTheMoveTurnedUp) {
  deal(kYukon, lowFaces(kTableau));
  send("Ah");
  dropOn("9h", "10s");
  EXPECT_EQ(facesOf(column(Tableau).getCards()), faces("10s 9h 3c Qd 2s"));
  EXPECT_TRUE(card("4c").isOpen());

  // The first undo lays 9h and its followers back and turns 4c down again. The second returns Ah
  // onto 2s, which was open since the deal and so must stay open.
  undo();
  undo();
  EXPECT_FALSE(card("4c").isOpen());
  EXPECT_TRUE(card("2s").isOpen());
}

TEST_F(Yukon, AFoundationCardComesBack) {
  deal(kYukon, lowFaces(kTableau));
  send("Ah");
  EXPECT_THAT(table->checkAvailableTurns(), testing::Contains(&card("Ah")));
  dropOn("Ah", "2c");
  EXPECT_EQ(card("Ah").column, card("2c").column);
}

TEST_F(Yukon, IsWonByTouches) {
  deal(kYukon, inWinningOrder(solitaireDeck()));
  winByDoubleTaps();
  harness.wait(fade_time.time);
  EXPECT_THAT(harness.sounds, testing::Contains("sounds/win-1.mp3").Times(2));
}

TEST(YukonAtRandom, FourSuits) { playSolitaires(kYukon, gamesPerVariant(6)); }

}  // namespace
}  // namespace qd
