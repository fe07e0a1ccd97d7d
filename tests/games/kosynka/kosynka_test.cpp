// Kosynka, and through it the table that all solitaires share.
#include <gmock/gmock.h>

#include "support/pile_table_fixture.h"

namespace qd {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Deals a known order of cards, plays it by drags and taps, and then reads the columns, the screen
// and the sounds. Because the order is fixed, tests can name cards and expect exact piles, and the
// order below is used unless a test brings its own, as the winning one does. Both variants,
// drawing one card or three, share the fixture and are also played at random at the end.
const Variant kDrawOne{"kosynka", {"sdacha_kart_1_popup_"}};
const Variant kDrawThree{"kosynka", {"sdacha_kart_3_popup_"}};

// The seven piles, each bottom first; the rest is the stock, whose last card is drawn first.
constexpr std::string_view kTableau =
    "Ah  9c 8h  2c 3c 7s  4c 5c 6c 9s  7c 8c 10c Jc Kd  Qc Kc 2s 3s 4s 2d  5s 6s 8s 10s Js Qs Ac ";
// Drawing starts from the right: Qd, then 6d, then 2h, which the tests of drawing rely on.
constexpr std::string_view kStock = "Ks As 3h 4h 5h 6h 7h 9h 10h Jh Qh Kh Ad 3d 4d 5d 7d 8d 9d 10d Jd 2h 6d Qd";

class Kosynka : public PileTableTest {
 protected:
  // The two texts are joined directly, so the space that ends the tableau is needed to keep Ac and
  // Ks apart.
  void deal(const Variant& variant, const Faces& order = lowFaces(std::string(kTableau).append(kStock))) {
    PileTableTest::deal(variant, order);
  }
};

TEST_F(Kosynka, TakesNoTouchUntilItHasDealt) { expectDealToTake(kDrawOne, 3400ms); }

TEST_F(Kosynka, MovesOnlyWhatTheRulesAllow) {
  deal(kDrawOne);
  dropOn("7s", "9s");
  dropOn("Ac", "2d");  // an ace never goes onto the tableau
  // Refused moves must leave no step behind, or an undo would seem to do nothing.
  EXPECT_EQ(table->undo().size(), 0);

  dropOn("7s", "8h");
  // The 8h takes the 7s along and uncovers 9c, which opens. The undo below has to return both
  // cards and close 9c again.
  dropOn("8h", "9s");
  EXPECT_EQ(facesOf(card("9s").column->getCardsAfterCard(card("9s"))), faces("9s 8h 7s"));
  EXPECT_TRUE(card("9c").isOpen());
  EXPECT_TRUE(harness.find("2_pas_"));

  undo();
  EXPECT_FALSE(card("9c").isOpen());
  EXPECT_EQ(card("7s").column, card("9c").column);
  EXPECT_TRUE(harness.find("1_pas_"));
}

TEST_F(Kosynka, HintPulsesTheMovableCardsForFourSeconds) {
  deal(kDrawOne);
  EXPECT_EQ(facesOf(table->checkAvailableTurns()), lowFaces("Ah 8h 7s Ac"));
  const auto glows = [this] { return std::ranges::count(harness.look(), "hint_card_pas_pad", &SeenItem::frame); };
  harness.tapOn("hint_pas_");
  // The wait stops one millisecond short of four seconds, so the two counts pin down the moment at
  // which the glow ends.
  harness.wait(3999ms);
  EXPECT_EQ(glows(), 4);
  harness.wait(1ms);
  EXPECT_EQ(glows(), 0);
  EXPECT_THAT(harness.sounds, ElementsAre("sounds/advice-1.mp3"));
}

TEST_F(Kosynka, UndoKeepsFiveMoves) {
  deal(kDrawOne);
  // Six draws and six undos with room for five leave the first draw in place, so Qd stays in the
  // waste and the button is dimmed.
  for (int draw = 0; draw < 6; ++draw) touchStock();
  for (int touch = 0; touch < 6; ++touch) undo();
  EXPECT_EQ(facesOf(waste().getCards()), faces("Qd"));
  EXPECT_EQ(harness.find("move_back_pas_")->alpha, 0.5);
}

TEST_F(Kosynka, RefusesAnUndoOrASecondDrawWhileCardsAreBeingDrawn) {
  deal(kDrawThree);
  harness.tap(stock().position());
  // The draw is still under way here. If either of the next touches were accepted, the waste would
  // not end with exactly three cards.
  harness.wait(150ms);
  harness.tapOn("move_back_pas_");
  harness.tap(stock().position() - Point{20, 0});
  waitForRest(harness);
  EXPECT_EQ(facesOf(waste().getCards()), faces("Qd 6d 2h"));

  dropOn("6d", "7s");  // covered by the two
  EXPECT_EQ(card("6d").column, &waste());
}

TEST_F(Kosynka, TurnsTheWasteOverAndBack) {
  deal(kDrawThree);
  while (!stock().isEmpty()) touchStock();
  const Faces drawn = facesOf(waste().getCards());
  touchStock();
  EXPECT_THAT(waste().getCards(), IsEmpty());
  // The turned stock is in its first order again, so a second pass draws the same cards.
  EXPECT_EQ(facesOf(stock().getCards()), lowFaces(kStock));
  undo();
  EXPECT_EQ(facesOf(waste().getCards()), drawn);
  checkPiles(harness);
}

TEST_F(Kosynka, AnInterruptedDragLeavesNoCardHanging) {
  deal(kDrawOne);
  harness.touch(Phase::Began, card("Kd").position());
  harness.touch(Phase::Moved, {100, 300});
  // No end of the touch is ever sent, so the pause has to release the dragged king.
  harness.suspend();
  harness.resume();
  waitForRest(harness);
  checkPiles(harness);
}

TEST_F(Kosynka, ANewBackShowsAtOnce) {
  deal(kDrawOne);
  harness.tapOn("menu_pas_");
  harness.wait(fade_time.time);
  harness.tapOn("settings_icon_menu_popup_");
  harness.tapOn("k_rubashka3_1_");
  const auto backs = [this](const char* frame) {
    // Counting the scene layer alone leaves out the same pictures in the settings.
    return std::ranges::count_if(
        harness.look(), [&](const SeenItem& item) { return item.layer == Layer::Scene && item.frame == frame; });
  };
  // 21 closed cards in the piles, 28 less the 7 open ones, and 24 in the stock make 45.
  EXPECT_EQ(backs("k_rubashka3_1_pad"), 45);
  EXPECT_EQ(backs("k_rubashka1_1_pad"), 0);
}

TEST_F(Kosynka, IsWonByTouches) {
  deal(kDrawOne, inWinningOrder(solitaireDeck()));
  winByDoubleTaps();
}

TEST(KosynkaAtRandom, DrawOne) { playSolitaires(kDrawOne, gamesPerVariant(6)); }
TEST(KosynkaAtRandom, DrawThree) { playSolitaires(kDrawThree, gamesPerVariant(6)); }

}  // namespace
}  // namespace qd
