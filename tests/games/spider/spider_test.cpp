/*
 * Tests the spider solitaire first through its rule functions and then by touches on a dealt
 * table. The fixture fixes the piles and the last two stock deals, so that one king can gather its
 * run and a test can complete it by a drop or from the stock. Faces and face-down counts of the
 * columns are recorded at rest before a step and compared after its undo. Exact waits matter in
 * several tests, as a touch can act differently while cards are still moving.
 */
#include <gmock/gmock.h>

#include "games/spider/game_spider.h"
#include "support/pile_table_fixture.h"
#include "support/spider_win.h"

namespace qd::spider {
namespace {

const Variant kOneSuit{"spider", {"1_mast_popup_"}};
const Variant kTwoSuits{"spider", {"2_mast_popup_"}};
const Variant kFourSuits{"spider", {"4_mast_popup_"}};

// Ends in a space so that more cards can be appended.
const std::string kKingToTwo = "Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s ";

Pile pileOf(std::string_view cards, std::size_t faceDown = 0) {
  return {.cards = lowFaces(cards), .faceDown = faceDown};
}

TEST(SpiderRules, TheDifficultyChoosesTheSuits) {
  for (const auto& [difficulty, spades, hearts] : {std::array{1, 104, 0}, {2, 52, 52}, {3, 26, 26}}) {
    const Faces deck = twoDecks(solitaireDeck(), difficulty);
    EXPECT_EQ(deck.size(), 104);
    EXPECT_EQ(ofSuit(deck, Suit::Spades).size(), spades);
    EXPECT_EQ(ofSuit(deck, Suit::Hearts).size(), hearts);
  }
}

TEST(SpiderRules, AnySuitBuildsButOnlyOneSuitMovesAndOnlyAKingIsHintedIntoAGap) {
  const std::vector piles{pileOf("9s 8s 7h 6h"), pileOf("8c"), pileOf("9d 2d"), pileOf("Ac"),
                          pileOf("Kd Qd", 1),    pileOf("Kh"), pileOf("")};
  // Pile and index: 7h with 6h goes onto 8c, Ac onto 2d, Qd onto Kh, and Kh into the gap. 8s
  // cannot lead 7h, which is of another suit.
  const std::vector<CardPlace> hinted{{0, 2}, {3, 0}, {4, 1}, {5, 0}};
  EXPECT_EQ(hintedCards(piles, Rules()), hinted);
  EXPECT_FALSE(Rules().canMoveCards(piles[0], 1));
  EXPECT_TRUE(Rules().accepts(pileOf(""), face("5d"), 3));
  EXPECT_FALSE(Rules().accepts(pileOf("6d", 1), face("5d"), 1));
}

TEST(SpiderRules, ARunIsCompleteFromTheLastKingInOneSuit) {
  // The answer is the index of the king, here 1. The 5d on top does no harm, but an ace of another
  // suit, a king lying face down or a later king spoils the run.
  EXPECT_EQ(checkNeedRemoveRow(pileOf("Kh " + kKingToTwo + "As 5d", 1)), 1);
  EXPECT_FALSE(checkNeedRemoveRow(pileOf(kKingToTwo + "Ah")));
  EXPECT_FALSE(checkNeedRemoveRow(pileOf(kKingToTwo + "As", 1)));
  EXPECT_FALSE(checkNeedRemoveRow(pileOf(kKingToTwo + "As Kh")));
}

// The first pile shows a king, and the second and the third hold the queen to the two, from the top down.
constexpr std::string_view kTableau =
    "9h 9h 9h 9h 8h Ks  7s 8s 9s 10s Js Qs  3h 2s 3s 4s 5s 6s  8h 8h 8h 7h 4h As "
    "7h 7h 7h 6h 6h  6h 6h 5h 5h 5h  5h 4h 4h 4h 3h  3h 3h 2h 2h 2h  2h Ah Ah Ah Ah  Kh Kh Kh Kh Qh ";
// The last two stock piles; the second of them deals first.
constexpr std::string_view kStock = "Js Qh Qh Qh Jh Jh Jh Jh 10h 10h  As 10s 10h 10h Ks Ks Ks Qs Qs Qs";

class Spider : public PileTableTest {
 protected:
  Spider() {
    Faces order = lowFaces(kTableau);
    const Faces stock = lowFaces(kStock);
    Faces rest = twoDecks(solitaireDeck(), 2);
    for (const Faces& named : {order, stock}) {
      // Each named card takes one copy out of the 104. This deck has four of each spade and heart,
      // so the two lists together may not name a card more often: find would return the end, which
      // erase must not be given.
      for (const Face card : named) rest.erase(std::ranges::find(rest, card));
    }
    for (const Faces& part : {rest, stock}) order.insert(order.end(), part.begin(), part.end());

    table = &dynamic_cast<Table&>(startSolitaire(harness, kTwoSuits, order));
  }

  const Column& pile(std::size_t number) const { return column(PileType::Tableau, number); }
  const Column& runs() const { return column(PileType::Runs); }

  void move(std::size_t from, std::size_t to) { dropCard(harness, *pile(from).getLastCard(), dropPlaceOf(pile(to))); }
  void buildDownToTheTwo() {
    waitForRest(harness);
    // Qs to 7s come from pile 1 and 6s to 2s from pile 2. The run then lacks just the ace, which
    // lies on top of pile 3.
    for (int card = 0; card < 11; ++card) move(card < 6 ? 1 : 2, 0);
    waitForRest(harness);
  }

  std::vector<std::pair<Faces, std::size_t>> positionAtRest() {
    waitForRest(harness);
    checkPiles(harness);
    std::vector<std::pair<Faces, std::size_t>> position;
    for (const Column* each : table->columns()) position.emplace_back(each->pile().cards, each->pile().faceDown);
    return position;
  }
};

TEST_F(Spider, ACompletedRunLeavesAndAnUndoAtAnyMomentBringsItBack) {
  buildDownToTheTwo();
  const auto before = positionAtRest();
  for (const Duration pause : {0ms, 300ms, 699ms, 700ms, 1500ms}) {
    move(3, 0);
    EXPECT_EQ(runs().getCards().size(), kRunLength);
    harness.wait(pause);
    // The run counts as removed at once, but the card under it is turned 700 ms later. The undo
    // has to work in both states, and each pass starts from the position that the last undo
    // restored.
    EXPECT_EQ(pile(0).getLastCard()->isOpen(), pause >= 700ms);
    undo();
    EXPECT_EQ(positionAtRest(), before);
  }
}

TEST_F(Spider, TheCardUnderARunBelongsToItsMoveHoweverItIsTurned) {
  buildDownToTheTwo();
  const auto before = positionAtRest();

  move(3, 0);
  harness.tap(handleOf(*pile(0).getLastCard()));
  EXPECT_TRUE(pile(0).getLastCard()->isOpen());
  undo();
  EXPECT_EQ(positionAtRest(), before);

  move(3, 0);
  // The deal comes before the card under the run has turned by itself. The first undo takes back
  // the deal and leaves 8h open; the second brings back the run and closes it.
  harness.tap(column(PileType::Stock, 4).position());
  waitForRest(harness);
  undo();
  EXPECT_EQ(pile(0).pile().openTop(), face("8h"));
  undo();
  EXPECT_EQ(positionAtRest(), before);
}

TEST_F(Spider, ARunThatTheStockCompletesWaitsForADropAndReturnsUnderItsCover) {
  buildDownToTheTwo();
  harness.tap(column(PileType::Stock, 4).position());
  harness.wait(1500ms);
  // The first deal put As on the run, and this one covers it with Js. A deal does not remove a
  // run, so the complete one stays until 10h is dropped on Js.
  harness.tap(column(PileType::Stock, 3).position());
  waitForRest(harness);
  EXPECT_TRUE(runs().isEmpty());

  const auto before = positionAtRest();
  move(9, 0);
  EXPECT_EQ(positionAtRest().front().first, faces("9h 9h 9h 9h 8h Js 10h"));
  undo();
  EXPECT_EQ(positionAtRest(), before);
}

TEST_F(Spider, TheStockDealsInTurnAndRefusesAnUndoUntilItsCardsHaveLeft) {
  harness.wait(100ms);  // most top cards are still face down
  harness.tap(column(PileType::Stock, 0).position());
  EXPECT_EQ(table->undo().size(), 0);

  // The stock piles deal from the last to the first, so the touch on pile 0 did nothing. An undo
  // is refused at 499 ms and accepted at 500.
  harness.tap(column(PileType::Stock, 4).position());
  harness.wait(499ms);
  harness.tapOn("move_back_pas_");
  EXPECT_TRUE(column(PileType::Stock, 4).isEmpty());
  harness.wait(1ms);
  undo();
  EXPECT_EQ(positionAtRest().at(kTableauPiles + 4).first, lowFaces("As 10s 10h 10h Ks Ks Ks Qs Qs Qs"));
}

using SpiderDeal = PileTableTest;
TEST_F(SpiderDeal, TakesNoTouchUntilItIsOver) { expectDealToTake(kOneSuit, 1000ms + 3200ms); }

TEST(SpiderByTouches, IsWon) {
  Harness harness;
  harness.waitForMenu();
  winSpider(harness);
  expectWinAfter(harness, 1800ms + 104 * 20ms + 1000ms);
}

TEST(SpiderAtRandom, OneSuit) { playSolitaires(kOneSuit, gamesPerVariant(3)); }
TEST(SpiderAtRandom, TwoSuits) { playSolitaires(kTwoSuits, gamesPerVariant(3)); }
TEST(SpiderAtRandom, FourSuits) { playSolitaires(kFourSuits, gamesPerVariant(3)); }

}  // namespace
}  // namespace qd::spider
