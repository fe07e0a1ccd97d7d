// Hearts by touches.
#include <gtest/gtest.h>

#include <map>

#include "games/hearts/game_hearts.h"
#include "support/drossiks_player.h"
#include "support/faces.h"
#include "support/menu_harness.h"

namespace qd::hearts {
namespace {

// Plays Hearts through taps and checks the table, the result sheets and the saved data. Whole
// games are driven by random taps, while two checkers keep state between calls: one remembers
// which seat held each card, the other adds up the totals of the game. The fixture enters a game
// and waits for the deal, so its tests start with the choice of cards to pass. The layout of the
// sheet is tested without play, from results filled in by hand.
const Variant kVariant{"hearts", {"4_igroka_popup_drx_"}};

// A played card is judged by what its seat still holds, so the referee remembers whose each card was.
class Referee {
 public:
  void operator()(Harness& harness) {
    const auto& table = tableOf<Table>(harness);
    const Faces trick = table.trick();
    Faces played;
    for (const Faces& taken : table.takenCards()) played.insert(played.end(), taken.begin(), taken.end());

    std::size_t held = 0;
    for (const Seat& seat : table.seats()) {
      // Entries are overwritten on each call, which follows passed cards and new deals. Once a
      // card is played it is in no hand, so its last entry goes on naming the seat it came from.
      for (const Card* card : seat.hand.getCards()) seatOf_[card->face] = seat.index;
      held += seat.hand.size();
    }
    // Leaving any earlier would lose the owners noted above, which the next trick needs.
    if (trick.empty()) return;
    ASSERT_EQ(held + played.size() + trick.size(), 52);
    // With no cards taken yet this is the first trick of the round, which only the two of clubs
    // may lead.
    ASSERT_TRUE(!played.empty() || trick.front() == kTwoOfClubs);

    // Seats play in index order from the leader: a trick led by seat 2 must continue with seats 3,
    // 0 and 1.
    for (std::size_t turn = seatOf_.at(trick.front()); const Face card : trick) {
      const Seat& seat = table.seats().at(turn++ % kSeats);
      const Faces kept = seat.hand.faces();
      ASSERT_EQ(seatOf_.at(card), seat.index) << card << " is out of turn";
      // A card of another suit is allowed only if the seat has none left of the suit led. The hand
      // is read after the play, so a card that could have followed is still in it.
      ASSERT_TRUE(card.lear == trick.front().lear || ofSuit(kept, trick.front().lear).empty()) << card;
      // The list of played cards grows with each card judged below, so a heart laid earlier in
      // this same trick already counts as opening hearts.
      const bool breaksHearts = card.lear == Suit::Hearts && ofSuit(played, Suit::Hearts).empty();
      // No seat may lead the first heart while it holds another suit. As a discard the limit binds
      // the user alone; an opponent may throw a heart at any time it cannot follow.
      if (breaksHearts && (seat.isUser() || card == trick.front())) {
        ASSERT_EQ(ofSuit(kept, Suit::Hearts), kept) << card;
      }
      played.push_back(card);
    }
  }

 private:
  std::map<Face, std::size_t> seatOf_;
};

// Holds every sheet of results to the one before it.
class Scorer {
 public:
  void operator()(Harness& harness) {
    const Global& global = harness.global();
    // The same checker sees several games in a row, so round 1 has to drop the totals of the game
    // before.
    if (global.round == 1) totals_ = {};
    int points = 0;
    for (std::size_t seat = 0; const SeatResult& result : global.res_data) {
      points += result.current_score;
      // The comparison also moves the running total on: with 10 before and 3 in this round, the
      // sheet must show 13, and 13 is kept for the next sheet.
      ASSERT_EQ(result.total_score, totals_.at(seat++) += result.current_score);
    }
    // A plain round shares out 26 points. The moon gives 26 to each of three seats, 78 together,
    // and the sun gives them 52 each, 156.
    ASSERT_TRUE(points == 26 || points == 3 * 26 || points == 3 * 52) << points;
    // The final sheet must open exactly when some total has reached 100, neither a round early nor
    // a round late.
    ASSERT_EQ(harness.overlay() == scene::results("hearts"), std::ranges::max(totals_) >= 100);
  }

 private:
  std::array<int, kSeats> totals_{};
};

void playSomeCard(Harness& harness, Random& random) {
  Cards hand = tableOf<Table>(harness).seats().front().hand.getCards();
  std::erase_if(hand, [](const Card* card) { return card->isVeiled(); });
  // The button shows only while three cards are chosen, so it is pressed before another random tap
  // can take one of them back.
  if (const std::optional<SeenItem> pass = harness.find("peredat_btn_")) {
    harness.tap(pass->centre);
  } else if (!hand.empty()) {
    // The card is picked without regard to the rules: the game has to refuse a wrong one, and the
    // referee notices if it does not.
    harness.tap(handleOf(*hand[random.index(hand.size())]));
  }
}

TEST(HeartsGames, ArePlayedToTheEnd) {
  playDrossiksGames({.variant = kVariant,
                     .tableButtons = {"peredat_btn_"},
                     .check = Referee(),
                     .checkResults = Scorer(),
                     .move = playSomeCard},
                    gamesPerVariant(4));
}

// A game ends with a total of 100 or more; the highest it can reach is 99 + 52.
TEST(HeartsResults, HoldThreeDigitTotalsAtTheSizeOfTheOthers) {
  for (const char* device : {"tablet", "phone-small"}) {
    SCOPED_TRACE(device);
    MenuHarness app({.device = device});
    app.global().game_type = "hearts";
    app.global().res_data.assign(kSeats, {});
    const std::array kTotals{151, 104, 45, 7};
    for (std::size_t seat = 0; seat < kSeats; ++seat) {
      app.global().res_data[seat] = {.current_score = 52, .total_score = kTotals.at(seat)};
    }
    app.show(scene::results("hearts"));

    const std::vector<SeenItem> seen = app.look();
    const auto badgeOf = [&seen](const SeenItem& total) {
      // A total and its badge share a centre, which is how the two are paired.
      return *std::ranges::find_if(seen, [&total](const SeenItem& item) {
        return item.frame.starts_with("round_bg") && item.centre == total.centre;
      });
    };
    const SeenItem widest = *app.find("151");
    for (const int total : kTotals) {
      const SeenItem shown = *app.find(std::to_string(total));
      // Equal heights mean that the wide 151 was not shrunk to fit while 7 kept its size.
      EXPECT_NEAR(shown.size.height, widest.size.height, 1e-9) << total;
      const Box badge = Box::around(shown.centre, badgeOf(shown).size);
      EXPECT_LT(shown.size.width, badge.width() - badge.height() / 4) << total;  // clear of the round ends
      // All four rows show +52, so the height on the screen picks the one that belongs to this
      // total.
      const SeenItem round = *std::ranges::find_if(
          seen, [&shown](const SeenItem& item) { return item.text == "+52" && item.centre.y == shown.centre.y; });
      EXPECT_LT(round.centre.x + round.size.width / 2, badge.left) << total;
    }
  }
}

class Hearts : public testing::Test {
 protected:
  Hearts() {
    harness.waitForMenu();
    enterGame(harness, kVariant);
    waitForDeal();
  }

  void waitForDeal() { harness.wait(5s); }
  const Hand& hand(std::size_t seat = 0) { return tableOf<Table>(harness).seats().at(seat).hand; }
  void tapCard(std::size_t index) { harness.tap(handleOf(*hand().getCards().at(index))); }

  void playOutTheRound() {
    Random random;
    // A results sheet ends the loop, and the limit keeps a stuck round from running for ever.
    for (int step = 0; step < 1000 && harness.overlay().empty(); ++step) {
      playSomeCard(harness, random);
      harness.wait(1s);
    }
    harness.wait(fade_time.time);
  }

  Harness harness;
};

TEST_F(Hearts, ThePassButtonWaitsForExactlyThreeCards) {
  // The fourth tap must add nothing. Three cards stay chosen and the button comes; taking back
  // card 3 then leaves two and hides it. Had the fourth counted, three would be left and the
  // button would show.
  for (const std::size_t index : {0, 3, 6, 9}) tapCard(index);
  EXPECT_FALSE(harness.find("peredat_btn_"));
  harness.wait(200ms);
  EXPECT_TRUE(harness.find("peredat_btn_"));

  tapCard(3);
  harness.wait(1s);
  EXPECT_FALSE(harness.find("peredat_btn_"));
}

TEST_F(Hearts, CardsGoLeftRightAcrossNowhereAndLeftAgain) {
  // Each number is the seat that receives the user's cards in that round. 0 is the user, who keeps
  // them: no button shows, and the same taps must leave the hand whole.
  for (const std::size_t taker : {1, 3, 2, 0, 1}) {
    SCOPED_TRACE(harness.global().round);
    ASSERT_EQ(harness.find("PASS ANY 3 CARDS").has_value(), taker != 0);
    const Faces given = firstOf(hand().faces(), kCardsToPass);
    for (std::size_t index = 0; index < kCardsToPass; ++index) tapCard(index);
    harness.wait(200ms);
    if (taker != 0) harness.tapOn("peredat_btn_");
    for (const Face card : given) EXPECT_TRUE(holds(hand(taker).faces(), card)) << card;
    for (std::size_t seat = 0; seat < kSeats; ++seat) EXPECT_EQ(hand(seat).size(), kHandSize);

    harness.global().res_data.clear();  // so that the game lasts
    playOutTheRound();
    harness.tapOn("next_roud_");
    harness.wait(fade_time.time);
    waitForDeal();
  }
}

TEST_F(Hearts, LeavingBetweenRoundsAsksFirstAndARestartBeginsFromNothing) {
  playOutTheRound();
  harness.tapOn("viyti_popup_drx_");
  harness.tapOn("otmena_popup_");
  ASSERT_EQ(harness.overlay(), scene::roundResults("hearts"));

  harness.tapOn("next_roud_");
  harness.wait(6s);
  harness.tapOn("menu_pas_");
  harness.wait(fade_time.time);
  harness.tapOn("update_icon_menu_popup_");
  harness.tapOn("da_popup_");
  harness.tapOn("4_igroka_popup_drx_");
  harness.tapOn("close_popup_");
  harness.wait(6s);
  playOutTheRound();
  EXPECT_EQ(harness.global().round, 1);
  // Equal numbers show that nothing from the abandoned game was carried into the new one.
  for (const SeatResult& result : harness.global().res_data) EXPECT_EQ(result.total_score, result.current_score);
  EXPECT_EQ(harness.global().saves.data().coins, 900);
}

}  // namespace
}  // namespace qd::hearts
