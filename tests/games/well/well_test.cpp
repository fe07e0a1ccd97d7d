// Well by touches.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/strings.h"
#include "games/well/game_well.h"
#include "games/well/rules.h"
#include "support/drossiks_player.h"
#include "support/faces.h"

namespace qd::well {
namespace {

const Variant kWell{"well", {"vibrat__popup_drx_"}};

const Hand& usersHand(Harness& harness) { return tableOf<Table>(harness).seats().front().hand; }

bool isUsersTurn(Harness& harness) { return harness.find("name_board_my_selected_").has_value(); }

// The last card of the hand, or of the ring: nothing covers these.
const Card& playableCard(Harness& harness) {
  const Hand& hand = usersHand(harness);
  return *(hand.isEmpty() ? tableOf<Table>(harness).wellCards() : hand.getCards()).back();
}

void playAnyCard(Harness& harness, Random& /*random*/) {
  // At the end of a game the ring is empty, and if the hand were empty too, back() would have no
  // card to give.
  if (!tableOf<Table>(harness).wellCards().empty()) harness.tap(handleOf(playableCard(harness)));
}

void checkTable(Harness& harness) {
  const auto& table = tableOf<Table>(harness);
  std::size_t cards = table.wellCards().size() + table.pile().size();
  for (const Seat& seat : table.seats()) cards += seat.hand.size();
  ASSERT_EQ(cards, 36);

  // Nothing is ever laid on a pile that had to be taken.
  Faces pile = facesOf(table.pile());
  // The full pile itself is not tested, as its top card may just have matched: 2c 9h 3h may lie
  // there, but not with a further card on it. The last round passes an empty pile.
  while (!pile.empty()) {
    pile.pop_back();
    ASSERT_FALSE(takesPile(pile));
  }
}

void checkResults(Harness& harness) {
  const auto& table = tableOf<Table>(harness);
  ASSERT_TRUE(table.wellCards().empty());
  // The first empty hand in seating order wins. There must be one, since the iterator is used
  // below without a check.
  const auto winner = std::ranges::find_if(table.seats(), &Hand::isEmpty, &Seat::hand);
  for (const Seat& seat : table.seats()) {
    const SeatResult& result = harness.global().res_data.at(seat.index);
    ASSERT_EQ(result.winner, seat.index == winner->index);
    ASSERT_EQ(result.reward, result.winner ? 200 : 0);
  }
}

TEST(WellGames, ArePlayedToTheEnd) {
  playDrossiksGames({.variant = kWell, .check = checkTable, .checkResults = checkResults, .move = playAnyCard},
                    gamesPerVariant(8));
}

// Among these deals are some in which the second seat takes the pile before the user's first turn.
TEST(Well, TheUserPlaysOneCardATurnAndNoneOutOfTurn) {
  constexpr Duration kOpening = 9s;
  int earlyPickups = 0;
  for (int deal = 0; deal < 40; ++deal) {
    Harness harness({.epoch = Seconds(1'700'000'000 + deal)});
    harness.waitForMenu();
    enterGame(harness, kWell);
    const auto& table = tableOf<Table>(harness);
    const auto tapPlays = [&] {
      // A copy, to be compared with the pile right after the tap.
      const Cards before = table.pile();
      harness.tap(table.wellCards().back()->position());
      return table.pile() != before;
    };

    harness.wait(kOpening);
    for (; !isUsersTurn(harness); harness.wait(100ms)) ASSERT_FALSE(tapPlays());
    // A hand gets its cards by taking the pile, so a second seat that holds some has picked up
    // early.
    earlyPickups += table.seats()[1].hand.isEmpty() ? 0 : 1;
    ASSERT_TRUE(tapPlays());
    // The first tap has used up the turn, so this one must leave the pile alone.
    ASSERT_FALSE(tapPlays());
  }
  EXPECT_GT(earlyPickups, 0);
}

TEST(Well, AUserWithCardsMustPlayOneOfThemNearThePile) {
  Harness harness;
  harness.waitForMenu();
  enterGame(harness, kWell);
  const auto& table = tableOf<Table>(harness);
  Random random;
  // Plays from the ring until a turn begins with cards in the user's hand. Waiting for the turn to
  // pass keeps one turn from being played twice.
  while (true) {
    ASSERT_TRUE(harness.waitUntil([&] { return isUsersTurn(harness); }));
    if (!usersHand(harness).isEmpty()) break;
    playAnyCard(harness, random);
    ASSERT_TRUE(harness.waitUntil([&] { return !isUsersTurn(harness); }));
  }
  harness.wait(1s);

  const Card& card = playableCard(harness);
  const Point inFan = card.position();
  // Neither touch may play a card: the ring is closed to a user who holds cards, and the bottom
  // left corner is too far from the pile. The pile is empty here, so a played card would show.
  harness.tap(table.wellCards().back()->position());
  dragCard(harness, card, {0, harness.global().sH});
  harness.wait(1s);
  EXPECT_TRUE(table.pile().empty());
  EXPECT_EQ(card.position(), inFan);

  dragCard(harness, card, harness.global().centre() + Point{200, 0});
  EXPECT_EQ(facesOf(table.pile()), Faces{card.face});
}

// The first turn is drawn, so the test deals until the user's long name has been called out once.
TEST(WellTable, KeepsTheFirstTurnBannerCentredAndClearOfTheSideSeats) {
  const std::string kWidestName(24, 'W');
  for (const char* device : {"tablet", "phone", "phone-small", "phone-plus"}) {
    for (const char* locale : {"en", "ru"}) {
      bool hasNamedTheUser = false;
      // Each deal has its own epoch, which varies who starts. At most twenty are tried; if the
      // user is never named, the check after the loop fails.
      for (int deal = 0; deal < 20 && !hasNamedTheUser; ++deal) {
        SCOPED_TRACE(fmt::format("deal {} on {} in {}", deal, device, locale));
        Harness harness({.device = device, .locale = locale, .epoch = Seconds(1'700'000'000 + deal)});
        harness.global().saves.data().player_name = kWidestName;
        harness.waitForMenu();
        enterGame(harness, kWell);
        const auto& table = tableOf<Table>(harness);
        const std::string announcement(trimmed(harness.global().text.well_1));
        const auto isShown = [&](const std::function<bool(const std::string&)>& says) {
          return std::ranges::any_of(harness.look(), [&](const SeenItem& item) { return says(item.text); });
        };
        // The text is found by its beginning, as the name that follows belongs to whoever starts;
        // its end then tells whether that is the user.
        ASSERT_TRUE(harness.waitUntil(
            [&] { return isShown([&](const std::string& text) { return text.starts_with(announcement); }); }, 20s));
        hasNamedTheUser = isShown([&](const std::string& text) { return text.ends_with(kWidestName); });

        // Samples the banner every 100 ms while it is visible. The limit of 30 samples, about 3 s,
        // makes a banner that never leaves fail the test instead of looping for ever.
        for (int seen = 0; table.banner().isVisible; ++seen, harness.wait(100ms)) {
          ASSERT_LT(seen, 30);
          const Box box = table.banner().toScreen()(table.banner().bounds());
          ASSERT_NEAR(box.centre().x, harness.global().centerX, 1e-6);
          for (const Seat& seat : table.seats()) {
            for (const Card* card : seat.hand.getCards()) EXPECT_FALSE(overlap(box, boxOf(*card))) << card->face;
          }
          for (const SeenItem& item : harness.look()) {
            if (item.frame.starts_with("name_board")) {
              EXPECT_FALSE(overlap(box, boxOf(item))) << item.frame;
            }
          }
          // The overlap checks do not stop the test themselves, and one bad placement would be
          // reported again at each sample.
          if (testing::Test::HasFailure()) return;
        }
      }
      EXPECT_TRUE(hasNamedTheUser) << device << " " << locale;
    }
  }
}

}  // namespace
}  // namespace qd::well
