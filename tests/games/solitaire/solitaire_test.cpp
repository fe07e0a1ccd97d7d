// Free Cell.
#include <gmock/gmock.h>

#include "games/solitaire/rules.h"
#include "support/pile_table_fixture.h"

namespace qd {
namespace {

using enum MoveCase::Verdict;
using enum PileType;

const Variant kOneSuit{"solitaire", {"1_mast_popup_"}};
const Variant kFourSuits{"solitaire", {"4_mast_popup_"}};

// The first three piles, each bottom first.
constexpr std::string_view kTableau = "Kh Qh Jh 9d 5s 4h 3c  Kd Qd Jd 10d 8d 7d 6h  Kc Qc Jc 10c 9c 2h Ah";

using FreeCellTable = PileTableTest;

TEST(FreeCellRules, WithFourSuits) {
  // Each case names the moved cards, the kind of pile, its top card or "" for an empty one, and
  // the verdict. Runs alternate in colour, so one with 5c on 6s is refused. An ace on a two, or a
  // run without a king into a gap, is allowed but not hinted.
  expectVerdicts(solitaire::Rules(false), {{"7h", Tableau, "8s", Hinted},
                                           {"7h", Tableau, "8d", Refused},
                                           {"7h 6s 5d 4c 3h 2s", Tableau, "8s", Hinted},
                                           {"7h 6s 5c", Tableau, "8s", Refused},
                                           {"7h 6s 4d", Tableau, "", Refused},
                                           {"Ah", Tableau, "2s", Unhinted},
                                           {"7h 6s", Tableau, "", Unhinted},
                                           {"Kh Qs", Tableau, "", Hinted},
                                           {"7h", FreeCell, "", Hinted},
                                           {"7h", FreeCell, "8s", Refused},
                                           {"7h 6s", FreeCell, "", Refused},
                                           {"2h", Foundation, "Ah", Hinted},
                                           {"2h As", Foundation, "Ah", Refused}});
}

TEST(FreeCellRules, WithOneSuit) {
  // With a single suit, rank alone counts: 7-6-5 goes onto the eight, while 7-5 has a gap.
  expectVerdicts(
      solitaire::Rules(true),
      {{"7s 6s 5s", Tableau, "8s", Hinted}, {"7s 5s", Tableau, "8s", Refused}, {"7s", Tableau, "7s", Refused}});
}

TEST_F(FreeCellTable, TakesNoTouchUntilItHasDealt) { expectDealToTake(kFourSuits, 5000ms); }

TEST_F(FreeCellTable, CarriesRunsAndParksCards) {
  deal(kFourSuits, lowFaces(kTableau));
  // Nothing has been moved yet, so this undo has nothing to take back.
  harness.tapOn("move_back_pas_");
  EXPECT_EQ(harness.find("move_back_pas_")->alpha, 1);

  // 5s brings 4h and 3c along, which bares 9d for the next drop; a free cell takes a single card.
  dropOn("5s", "6h");
  dropOn("9d", column(FreeCell, 2));
  EXPECT_EQ(facesOf(column(Tableau, 1).getCardsAfterCard(card("6h"))), faces("6h 5s 4h 3c"));
  EXPECT_EQ(facesOf(column(FreeCell, 2).getCards()), faces("9d"));
}

TEST_F(FreeCellTable, AFoundationCardIsNeitherCarriedNorHinted) {
  deal(kFourSuits, lowFaces(kTableau));
  send("Ah");
  send("Ah");  // a double tap alone can move it on
  EXPECT_EQ(card("Ah").column, &column(Foundation, 1));

  send("2h");
  // A black three in the tableau would accept a red two, so what forbids this move is that the two
  // lies on a foundation.
  dropOn("2h", "3c");
  EXPECT_EQ(card("2h").column, &column(Foundation, 1));
  EXPECT_THAT(facesOf(table->checkAvailableTurns()), testing::Not(testing::Contains(face("2h"))));
}

TEST_F(FreeCellTable, IsWonByTouchesWithFourSuits) {
  deal(kFourSuits, inWinningOrder(solitaireDeck()));
  winByDoubleTaps();
}

TEST_F(FreeCellTable, IsWonByTouchesWithOneSuit) {
  // The deck is turned into 52 spades before it is put in order, so each rank occurs four times.
  deal(kOneSuit, inWinningOrder(solitaire::Rules(true).suited(solitaireDeck())));
  EXPECT_EQ(ofSuit(facesOf(table->cards()), Suit::Spades).size(), 52);
  winByDoubleTaps();
}

TEST(FreeCellAtRandom, OneSuit) { playSolitaires(kOneSuit, gamesPerVariant(6)); }
TEST(FreeCellAtRandom, FourSuits) { playSolitaires(kFourSuits, gamesPerVariant(6)); }

}  // namespace
}  // namespace qd
