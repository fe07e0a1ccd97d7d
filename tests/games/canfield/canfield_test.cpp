// Canfield.
#include <gtest/gtest.h>

#include "games/canfield/rules.h"
#include "support/pile_table_fixture.h"

namespace qd {
namespace {

using enum MoveCase::Verdict;
using enum PileType;

const Variant kDrawOne{"canfield", {"sdacha_kart_1_popup_"}};
const Variant kDrawThree{"canfield", {"sdacha_kart_3_popup_"}};

// The reserve, bottom first; the tableau; and the stock's lowest cards, which make the nine of clubs the base card.
constexpr std::string_view kDeck = "Ac 2c 3c 4c 5c 6c 7c 8c 10c Jc Qc 2h 9h  5h 6s 9s Kd  Kc 9c";

class Canfield : public PileTableTest {
 protected:
  // The refill is then 200 ms away.
  void emptyTheFirstPile() {
    deal(kDrawOne, lowFaces(kDeck));
    // 5h is alone on the first pile and goes onto 6s, which leaves a gap for the reserve's top
    // card, 9h.
    dropCard(harness, card("5h"), dropPlaceOf(*card("6s").column));
  }

  // The reserve is the first thirteen cards of the deck, twelve of them face down under 9h. A
  // refill that was not taken back would show here as a missing or an opened card.
  void expectTheDealtPosition() {
    EXPECT_EQ(facesOf(column(Reserve).getCards()), firstOf(lowFaces(kDeck), canfield::kReserveCards));
    EXPECT_EQ(column(Reserve).pile().faceDown, canfield::kReserveCards - 1);
    EXPECT_EQ(facesOf(column(Tableau).getCards()), faces("5h"));
    checkPiles(harness);
  }
};

// Ranks run round past the king, so a king goes onto an ace in the tableau, and an ace follows the
// king on a foundation. The queen alone starts a foundation, in her own suit, and two cards cannot
// go there at once.
TEST(CanfieldRules, MovesWithAQueenAsTheBaseCard) {
  canfield::Rules rules;
  rules.baseValue = kQueen;
  expectVerdicts(rules, {{"7h 6s", Tableau, "8s", Hinted},
                         {"7h", Tableau, "8d", Refused},
                         {"Kh Qs", Tableau, "As", Unhinted},
                         {"Ah", Tableau, "2s", Unhinted},
                         {"Ah", Tableau, "Ks", Refused},
                         {"7h 6s", Tableau, "", Unhinted},
                         {"Kh", Tableau, "", Hinted},
                         {"7h", Reserve, "", Refused},
                         {"7h", Waste, "8s", Refused},
                         {"Qh", Foundation, "", Unhinted, Suit::Hearts},
                         {"Qh", Foundation, "", Refused, Suit::Spades},
                         {"Ah", Foundation, "", Refused, Suit::Hearts},
                         {"Kh", Foundation, "Qh", Hinted, Suit::Hearts},
                         {"Kh Qs", Foundation, "Qh", Refused, Suit::Hearts},
                         {"Ah", Foundation, "Qh Kh", Unhinted, Suit::Hearts}});
}

TEST_F(Canfield, TakesNoTouchUntilItHasDealt) { expectDealToTake(kDrawOne, 2500ms); }

TEST_F(Canfield, TheLastClubIsTheBaseCardAndStays) {
  deal(kDrawOne, lowFaces("Ac 2c 3c 4c 5c 6c 7c 8c 10c Jc Qc 2h 9h  10h 6s 9s Kd  Kc 9c"));
  // Black nine on red ten would fit the tableau, so what holds the card back is that it is the
  // base card.
  dropOn("9c", "10h");
  EXPECT_EQ(facesOf(column(Foundation, 3).getCards()), faces("9c"));
  // 52 cards less 13 in the reserve, 4 on the tableau and the base card.
  EXPECT_EQ(stock().getCards().size(), 34);
}

TEST_F(Canfield, ShufflesAgainWhenNoClubIsLeftForTheBaseCard) {
  // The thirteen clubs fill the reserve, so this order leaves no club to start the foundation.
  deal(kDrawOne, ofSuit(solitaireDeck(), Suit::Clubs));
  EXPECT_EQ(column(Foundation, 3).getCards().size(), 1);
  checkPiles(harness);
}

TEST_F(Canfield, RefillsAnEmptiedPileAndUndoesThatWithTheMove) {
  emptyTheFirstPile();
  // One millisecond short of the refill, to pin down the moment at which it happens.
  harness.wait(199ms);
  EXPECT_TRUE(column(Tableau).isEmpty());
  harness.wait(1ms);
  EXPECT_EQ(facesOf(column(Tableau).getCards()), faces("9h"));
  EXPECT_TRUE(card("2h").isOpen());
  // One undo must take back both the refill and the move that caused it, and turn 2h face down
  // again.
  undo();
  expectTheDealtPosition();
}

TEST_F(Canfield, AnUndoForestallsTheRefill) {
  emptyTheFirstPile();
  undo();
  expectTheDealtPosition();
}

TEST_F(Canfield, ADoubleTapCannotSnatchTheRefill) {
  emptyTheFirstPile();
  // 9h has the value of the base card and so could go to its foundation; the refill has to win.
  // Two undos allow for a move by the tap as well.
  harness.tap(card("9h").position());
  waitForRest(harness);
  undo();
  undo();
  expectTheDealtPosition();
}

TEST_F(Canfield, TheRefillTakesItsCardFromUnderTheFinger) {
  emptyTheFirstPile();
  harness.touch(Phase::Began, card("9h").position());
  // The finger rests on the card past the 200 ms of the refill and only then drags it to the
  // hearts foundation, but the card stays in the pile.
  harness.wait(400ms);
  harness.touch(Phase::Moved, column(Foundation, 1).position());
  harness.touch(Phase::Ended, column(Foundation, 1).position());
  waitForRest(harness);
  EXPECT_EQ(card("9h").column, &column(Tableau));
  checkPiles(harness);
}

TEST_F(Canfield, ADoubleTapLocksTheTableForASecond) {
  deal(kDrawOne, lowFaces(kDeck));
  doubleTap(harness, card("9h"));
  // At 999 ms the undo button must still do nothing; one millisecond later the same move can be
  // undone.
  harness.wait(999ms);
  harness.tapOn("move_back_pas_");
  EXPECT_EQ(card("9h").column, &column(Foundation, 1));
  EXPECT_TRUE(card("2h").isOpen());
  harness.wait(1ms);
  undo();
  expectTheDealtPosition();
}

TEST_F(Canfield, TurnsTheWasteOverAndBack) {
  deal(kDrawThree, lowFaces(kDeck));
  while (!stock().isEmpty()) touchStock();
  // A copy, since the waste is emptied when it is turned over and the undo must bring back the
  // same order.
  const QuellmarsCards drawn = waste().getCards();
  touchStock();
  undo();
  EXPECT_EQ(waste().getCards(), drawn);
  checkPiles(harness);
}

TEST_F(Canfield, IsWonByTouches) {
  deal(kDrawOne, inWinningOrder(solitaireDeck(), 9));
  winByDoubleTaps();
}

TEST(CanfieldAtRandom, DrawOne) { playSolitaires(kDrawOne, gamesPerVariant(6)); }
TEST(CanfieldAtRandom, DrawThree) { playSolitaires(kDrawThree, gamesPerVariant(6)); }

}  // namespace
}  // namespace qd
