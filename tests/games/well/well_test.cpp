// Well by touches.
#include <gtest/gtest.h>

#include "games/well/game_well.h"
#include "games/well/rules.h"
#include "support/drossiks_player.h"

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
  if (!tableOf<Table>(harness).wellCards().empty()) harness.tap(handleOf(playableCard(harness)));
}

void checkTable(Harness& harness) {
  const auto& table = tableOf<Table>(harness);
  std::size_t cards = table.wellCards().size() + table.pile().size();
  for (const Seat& seat : table.seats()) cards += seat.hand.size();
  ASSERT_EQ(cards, 36);

  // Nothing is ever laid on a pile that had to be taken.
  Faces pile = facesOf(table.pile());
  while (!pile.empty()) {
    pile.pop_back();
    ASSERT_FALSE(takesPile(pile));
  }
}

void checkResults(Harness& harness) {
  const auto& table = tableOf<Table>(harness);
  ASSERT_TRUE(table.wellCards().empty());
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
      const Cards before = table.pile();
      harness.tap(table.wellCards().back()->position());
      return table.pile() != before;
    };

    harness.wait(kOpening);
    for (; !isUsersTurn(harness); harness.wait(100ms)) ASSERT_FALSE(tapPlays());
    earlyPickups += table.seats()[1].hand.isEmpty() ? 0 : 1;
    ASSERT_TRUE(tapPlays());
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
  while (true) {
    ASSERT_TRUE(harness.waitUntil([&] { return isUsersTurn(harness); }));
    if (!usersHand(harness).isEmpty()) break;
    playAnyCard(harness, random);
    ASSERT_TRUE(harness.waitUntil([&] { return !isUsersTurn(harness); }));
  }
  harness.wait(1s);

  const Card& card = playableCard(harness);
  const Point inFan = card.position();
  harness.tap(table.wellCards().back()->position());
  dragCard(harness, card, {0, harness.global().sH});
  harness.wait(1s);
  EXPECT_TRUE(table.pile().empty());
  EXPECT_EQ(card.position(), inFan);

  dragCard(harness, card, harness.global().centre() + Point{200, 0});
  EXPECT_EQ(facesOf(table.pile()), Faces{card.face});
}

}  // namespace
}  // namespace qd::well
