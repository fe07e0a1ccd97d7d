// Nine by touches.
#include <gtest/gtest.h>

#include "games/nine/game_nine.h"
#include "games/nine/rules.h"
#include "support/drossiks_player.h"
#include "support/faces.h"

namespace qd::nine {
namespace {

// Plays Nine by dragging cards and tapping the skip button. Whole games in three variants go
// through a shared driver, which is given a move, checks for the table and the results, and a way
// to work out the user's gain. The honest move lays a random allowed card and skips only when
// there is none; a second script also offers the skip button at random, until a skip with a
// playable card gets the user caught. The fixture plays honestly up to the turn a test needs and
// then tries a single skip or drop.
Variant variant(int number) { return {"nine", {fmt::format("variant_{}_popup_drx_", number)}}; }

Faces usersChoice(const Table& table) { return playableCards(table.seats().front().hand.faces(), table.laidCards()); }

void checkTable(Harness& harness) {
  const auto& table = tableOf<Table>(harness);
  const Faces& laid = table.laidCards();
  if (laid.empty()) return;
  ASSERT_EQ(laid.front(), kOpeningCard);

  std::size_t cards = laid.size();
  for (const Seat& seat : table.seats()) cards += seat.hand.size();
  // Laid cards stay on the table, so hands and table together make up the whole deck at every
  // moment.
  ASSERT_EQ(cards, 36);
  for (const Suit suit : kSuits) {
    int low = kNine;
    int high = kNine;
    const Faces row = ofSuit(laid, suit);
    for (const Face card : row) {
      // Cards are read in the order they were laid. A suit starts with its nine, and each later
      // card must extend one end by one: after 9, 10 and 8 only 7 or the jack fits.
      ASSERT_EQ(card.value, card == row.front() ? kNine : card.value < kNine ? --low : ++high) << card;
    }
  }
}

void checkResults(Harness& harness) {
  const std::vector<SeatResult>& results = harness.global().res_data;
  const auto& table = tableOf<Table>(harness);
  const bool wasCaught = results.front().zhulik;
  ASSERT_EQ(std::ranges::count(results, true, &SeatResult::winner), wasCaught ? 0 : 1);
  // At the end the user still has a playable card exactly when caught, since skipping with one is
  // the cheat. An honest game goes on until all 36 cards are laid.
  ASSERT_EQ(usersChoice(table).empty(), !wasCaught);
  ASSERT_EQ(table.laidCards().size() == 36, !wasCaught);
  for (const Face card : table.laidCards()) ASSERT_EQ(table.cardOf(card).position(), table.grid().slotOf(card));
}

// A winner gets its own penalties back with the bank, and so gains the prize and the penalties of the others.
Coins usersGain(Harness& harness) {
  const Global& global = harness.global();
  if (!global.res_data.front().winner) return global.res_data.front().reward;
  Coins gain = global.game_reward;
  // Rewards of the losers are negative, so subtracting them adds: a prize of 100 with -10 and -5
  // gives 115.
  for (const SeatResult& result : global.res_data) gain -= result.winner ? 0 : result.reward;
  return gain;
}

void playHonestly(Harness& harness, Random& random) {
  const auto& table = tableOf<Table>(harness);
  if (const Faces choice = usersChoice(table); !choice.empty()) {
    const Face card = choice[random.index(choice.size())];
    dragCard(harness, table.cardOf(card), table.grid().slotOf(card));
  } else if (const std::optional<SeenItem> skip = harness.find("skip_")) {
    // An honest skip takes two taps, whereas a dishonest one is caught at the first.
    harness.tap(skip->centre);
    harness.tap(skip->centre);
  }
}

DrossiksScript scriptFor(int number) {
  return {.variant = variant(number),
          .check = checkTable,
          .checkResults = checkResults,
          .move = playHonestly,
          .gain = usersGain};
}

class NineGames : public testing::TestWithParam<int> {};

TEST_P(NineGames, ArePlayedToTheEnd) { playDrossiksGames(scriptFor(GetParam()), gamesPerVariant(8)); }

TEST_P(NineGames, EndWhenAPlayerWhoSkipsAtRandomIsCaught) {
  DrossiksScript script = scriptFor(GetParam());
  script.tableButtons = {"skip_"};
  playDrossiksGames(script, gamesPerVariant(4));
}

INSTANTIATE_TEST_SUITE_P(, NineGames, testing::Values(1, 2, 3));

class Nine : public testing::Test {
 protected:
  Nine() {
    harness.global().saves.data().rated = true;  // a won game is played again, not rated
    harness.waitForMenu();
    coins() = 25;
    enterGame(harness, variant(1));
  }

  const Table& table() { return tableOf<Table>(harness); }
  Coins& coins() { return harness.global().saves.data().coins; }

  // Plays honestly up to a turn of the user's in which a card can, or cannot, be laid.
  void playUntilTurn(bool withCard) {
    Random random;
    for (int step = 0; step < 1000; ++step) {
      harness.wait(10s);
      if (harness.overlay() == scene::results("nine")) {
        // Every new game starts from the same 25 coins, so the balance a test expects does not
        // depend on how many games were needed.
        coins() = 25;
        harness.wait(fade_time.time);  // the results may have only begun to fade in
        harness.tapOn("viyti_popup_drx_");
        enterGame(harness, variant(1));
      } else if (harness.find("skip_") && usersChoice(table()).empty() != withCard) {
        // Reached when the user has a playable card and one was asked for, or has none and none
        // was asked for.
        return;
      }
      playHonestly(harness, random);
    }
    FAIL() << "no such turn came";
  }

  Harness harness;
};

TEST_F(Nine, AnHonestSkipCostsOnePenaltyAtOnceEvenBelowZero) {
  playUntilTurn(false);
  harness.tapOn("skip_");
  harness.tapOn("skip_");
  // The restart follows the skip without a wait, so the penalty must already be saved, and a
  // balance below zero must survive loading.
  harness.restart();
  EXPECT_EQ(coins(), -5);
}

TEST_F(Nine, ACardDroppedFarFromItsSlotGoesBackAndSkippingThenIsCheating) {
  playUntilTurn(true);
  const Coins before = coins();
  const Card& card = table().cardOf(usersChoice(table()).front());
  const Point place = card.position();
  // The drop lands one point more than a card's width, at the scale of the grid, to the side of
  // the slot.
  dragCard(harness, card, table().grid().slotOf(card.face) + Point{card.width() * table().grid().scale + 1, 0});
  harness.wait(200ms);
  EXPECT_EQ(card.position(), place);

  // The returned card can still be laid, which makes this skip a cheat.
  harness.tapOn("skip_");
  EXPECT_TRUE(harness.find("AND GOT CAUGHT"));
  harness.wait(3500ms);
  EXPECT_TRUE(harness.find("cheating!"));
  EXPECT_TRUE(harness.find("-25"));
  // The sheet shows -25, yet the balance is still what it was at the start of the turn.
  EXPECT_EQ(coins(), before);
}

}  // namespace
}  // namespace qd::nine
