// What Well's opponents play, and who wins.
#include <gtest/gtest.h>

#include <map>

#include "games/well/ai.h"
#include "games/well/rules.h"
#include "support/faces.h"

namespace qd::well {
namespace {

constexpr int kTrials = 10'000;

// How often a fresh opponent plays each card.
std::map<Face, int> choicesIn(const Situation& situation) {
  Random random;
  std::map<Face, int> counts;
  // A new opponent for each trial, since one that has used up its peeks would play differently;
  // the shared generator lets the trials vary.
  for (int trial = 0; trial < kTrials; ++trial) ++counts[Opponent().selectCardForTurn(situation, random)];
  return counts;
}

// The user holds only spades, and the opponent's longest suit is clubs.
Situation temptation() {
  return {.hand = faces("3s 7s 2c 4c 5c"), .pile = faces("9h"), .userHand = faces("2s 9s"), .userHadOneSuit = true};
}

TEST(WellOpponent, AvoidsTheTopSuitWithItsLongestOne) {
  struct Case {
    const char* hand;
    const char* pile;
    const char* choices;
  };
  // The rule is the highest card of the longest suit other than the top card's. With 9s 3h 8h 2c
  // 5c on 4d, hearts and clubs tie at two cards, so 5c is played. On an empty pile, or with
  // nothing but the top suit, any card may come.
  const std::vector<Case> cases{
      {"9s 3h 8h 2c 5c", "4c 4d", "5c"},  // a tie goes to the later suit
      {"9s 3h 8h 2c 5c", "4d 4c", "8h"}, {"2s 3s 4s 10d", "4h", "4s"},
      {"2s 3s 4s 10d", "5s", "10d"},     {"2d 6d", "4d", "2d 6d"},  // it has to take the pile
      {"2s 3s 6d", "", "2s 3s 6d"},      {"", "4d", "7d 7c"},       // from the well, blindly
  };
  for (const auto& [hand, pile, choices] : cases) {
    SCOPED_TRACE(std::string(hand) + " on " + pile);
    const auto counts = choicesIn({.hand = faces(hand), .pile = faces(pile), .well = faces("7d 7c")});
    EXPECT_EQ(counts.size(), faces(choices).size());
    for (const Face choice : faces(choices)) EXPECT_TRUE(counts.contains(choice)) << choice;
  }
}

TEST(WellOpponent, SometimesPlaysItsHighestCardOfTheUsersOnlySuit) {
  auto counts = choicesIn(temptation());
  // A peek shows itself as 7s, the highest spade, in 2800 to 3000 of the 10,000 trials; otherwise
  // 5c is played.
  EXPECT_NEAR(counts[face("7s")], 0.29 * kTrials, 0.01 * kTrials);
  EXPECT_EQ(counts[face("7s")] + counts[face("5c")], kTrials);
}

TEST(WellOpponent, PeeksTwiceAGameAndOnlyWhenItPays) {
  std::vector<Situation> useless(4, temptation());
  // Each situation spoils one condition: the user was not down to one suit, has no cards, holds
  // the suit on top of the pile, or holds a suit that the opponent lacks.
  useless[0].userHadOneSuit = false;
  useless[1].userHand.clear();
  useless[2].pile = faces("10s");
  useless[3].userHand = faces("2d");

  Opponent opponent;
  Random random;
  const auto peeksIn = [&](const Situation& situation) {
    int peeks = 0;
    for (int turn = 0; turn < 100; ++turn) peeks += opponent.selectCardForTurn(situation, random) != face("5c") ? 1 : 0;
    return peeks;
  };
  for (const Situation& situation : useless) EXPECT_EQ(peeksIn(situation), 0);
  // The same opponent still has both peeks, as the useless turns spent none, and 100 turns are
  // ample to use them.
  EXPECT_EQ(peeksIn(temptation()), 2);
}

TEST(WellRules, OnlyTheCardJustBeneathCounts) {
  EXPECT_TRUE(takesPile(faces("2c 9h 3h")));
  EXPECT_FALSE(takesPile(faces("9h 2c 3h")));
  EXPECT_FALSE(takesPile(faces("3h")));
}

TEST(WellRules, TheFirstEmptyHandWins) {
  EXPECT_EQ(winnerOf({{}, faces("2h"), {}, {}}), 0);
  EXPECT_EQ(winnerOf({faces("2h"), faces("3h"), {}, {}}), 2);
}

TEST(WellOpponent, BreaksADeadlockFromTheWell) {
  const auto isStuck = [](const char* lastHand, const char* pile) {
    return isDeadlocked({faces("2h"), faces("8h"), faces("7h 9h"), faces(lastHand)}, faces(pile));
  };
  // Each hand holds nothing but the suit of the single card on the pile, so whoever plays has to
  // take it. A second card in the pile, a card of another suit or an empty hand means no deadlock.
  EXPECT_TRUE(isStuck("3h", "10h"));
  EXPECT_FALSE(isStuck("3h", ""));
  EXPECT_FALSE(isStuck("3h", "10s 10h"));
  EXPECT_FALSE(isStuck("3h 3s", "10h"));
  EXPECT_FALSE(isStuck("", "10h"));

  Random random;
  const Situation stuck{.hand = faces("8h"), .pile = faces("10h"), .well = faces("4c"), .isDeadlocked = true};
  EXPECT_EQ(Opponent().selectCardForTurn(stuck, random), face("4c"));
}

}  // namespace
}  // namespace qd::well
