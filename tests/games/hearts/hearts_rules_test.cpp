// The rules and the opponents of Hearts, with no display.
#include <gtest/gtest.h>

#include "games/hearts/ai.h"
#include "games/hearts/rules.h"
#include "support/faces.h"

namespace qd::hearts {
namespace {

// Calls the rules and the opponent as plain functions on hands written as text, and compares the
// answers card by card. One row type serves both tables: a hand, the cards already on the trick,
// whether hearts are opened, and what should come back. Scoring is flattened into one line of
// text, so that the four seats are compared at once. Chance enters only through the random source
// handed to the opponent, and its one random choice shown here is judged by counting.
struct Case {
  const char* hand;
  const char* trick;
  bool heartsOpened;
  const char* expected;
};

TEST(HeartsRules, LeaveTheUserTheseCards) {
  // An empty trick means a lead, and then a held 2c is the one choice. Closed hearts are withheld
  // from discards too: on 5d, Qs 3h 9c leaves Qs 9c. A hand of hearts alone stays playable in
  // full.
  for (const Case& one : std::initializer_list<Case>{
           {"Qs 2c 9c", "", false, "2c"},
           {"Qs 3h 9c", "", false, "Qs 9c"},
           {"Qs 3h 9c", "", true, "Qs 3h 9c"},
           {"3h Kh", "", false, "3h Kh"},
           {"Qs 3h 9c", "5c Kh", true, "9c"},
           {"Qs 3h 9c", "5d", false, "Qs 9c"},
           {"Qs 3h 9c", "5d Kh", true, "Qs 3h 9c"},
           {"3h Kh", "5d", false, "3h Kh"},
       }) {
    EXPECT_EQ(playableCards(faces(one.hand), faces(one.trick), one.heartsOpened), faces(one.expected))
        << one.hand << " on " << one.trick;
  }
}

// The answer is an index from 0 in playing order: Kh and Ad are higher but not clubs, so 9c at
// index 2 takes it.
TEST(HeartsRules, GiveTheTrickToTheHighestOfTheSuitLed) { EXPECT_EQ(trickWinner(faces("5c Kh 9c Ad")), 2); }

TEST(HeartsOpponent, Passes) {
  // The order of the three is compared too: the queen comes before the ace and king of spades, and
  // Ah is kept.
  EXPECT_EQ(selectCardsForChange(faces("Ah Ks As Qs")), faces("Qs As Ks"));
  EXPECT_EQ(selectCardsForChange(faces("9h Js Ad Ks Ah")), faces("Ks Ah 9h"));
  EXPECT_EQ(selectCardsForChange(faces("Js 3c 2d Ac 10s 7c")), faces("2d Ac 7c"));
}

TEST(HeartsOpponent, Plays) {
  Random random;
  // The order of the trick matters as well as its ranks: Qs 3s answers 5s Ks with Qs, but Ks 5s
  // with 3s. No discarding row holds Qs, since that choice is random and is counted in the next
  // test.
  for (const Case& one : std::initializer_list<Case>{
           // Leading.
           {"4d Qd 4c Js", "", false, "4d"},
           {"Jd 10s 2h", "", false, "10s"},
           {"Js Qd 2h", "", false, "Qd"},
           {"Js Qd 2h", "", true, "Js"},
           {"Qs As Ks 2h", "", false, "Ks"},
           {"Ks As 2h", "", true, "As"},
           {"2h Qs", "", false, "Qs"},
           {"Qs 5h 2h", "", true, "2h"},
           {"5h 2h", "", false, "2h"},
           // Following.
           {"Qs 3s", "5s Ks", false, "Qs"},
           {"Qs 3s", "5s Ad", false, "Qs"},
           {"Qs 3s", "Ks 5s", false, "3s"},
           {"8s 3s", "Ks", false, "3s"},
           {"Qs 9c", "Ac", false, "9c"},
           // Discarding.
           {"As 2h 7h", "5c", false, "7h"},
           {"Ad Ks", "5c", false, "Ks"},
           {"Jd Js 3d", "5c", false, "Js"},
       }) {
    EXPECT_EQ(selectCardForTurn(faces(one.hand), faces(one.trick), one.heartsOpened, random), face(one.expected))
        << one.hand << " on " << one.trick;
  }
}

TEST(HeartsOpponent, DiscardsTheQueenHalfOfTheTime) {
  Random random;
  int queens = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    if (selectCardForTurn(faces("Qs 2h"), faces("5c"), false, random) == kQueenOfSpades) ++queens;
  }
  // For a fair draw the standard deviation is about 16, the root of 1000 / 4, so 60 is nearly four
  // of them and chance alone hardly ever fails this.
  EXPECT_NEAR(queens, 500, 60);
}

// Each seat as "score/total", then its marks and its reward, for a stake of 50 and a prize of 200.
std::string scored(const std::vector<Faces>& taken, const std::vector<int>& totals) {
  std::vector<SeatResult> results;
  // The totals before the round go in first and score adds to them: 1 and a round of 26 come out
  // as 26/27.
  for (const int total : totals) results.push_back({.total_score = total});
  score(taken, 50, 200, results);

  std::string sheet = isGameOver(results) ? "over:" : "on:";
  for (const SeatResult& result : results) {
    sheet += ' ' + std::to_string(result.current_score) + '/' + std::to_string(result.total_score);
    if (result.moon) sheet += ",moon";
    if (result.sun) sheet += ",sun";
    if (result.winner) sheet += ",wins";
    if (result.ni4) sheet += ",draws";
    if (result.reward != 0) sheet += ",+" + std::to_string(result.reward);
  }
  return sheet;
}

TEST(HeartsScore, TheMoonAndTheSunChargeTheOthers) {
  const Faces deck = deckOf(kLowestValue, kAce);
  const Faces allPoints = where(deck, [](Face card) { return card.lear == Suit::Hearts || card == kQueenOfSpades; });
  EXPECT_EQ(scored({{}, allPoints, faces("2c"), {}}, {1, 2, 3, 4}), "on: 26/27 0/2,moon,wins 26/29 26/30");
  // The 48 becomes exactly 100, which ends the game. The two seats at 52 are below the 60 of the
  // taker, so they draw, and each gets the stake of 50 instead of a share of the prize.
  EXPECT_EQ(scored({deck, {}, {}, {}}, {60, 0, 0, 48}), "over: 0/60,moon,sun 52/52,draws,+50 52/52,draws,+50 52/100");
}

TEST(HeartsScore, TheGameEndsAtAHundredAndGoesToTheLowestTotal) {
  // Seat 0 has three hearts for 3 points; seat 3 has the queen for 13 and ten hearts, 23 in all.
  const std::vector<Faces> taken{faces("2h 3h 4h Ks"), faces("2c"), faces("3c"),
                                 faces("Qs 5h 6h 7h 8h 9h 10h Jh Qh Kh Ah")};
  // While the game goes on, the marks follow the round, so the two seats with 0 draw. Once it is
  // over they follow the totals, and 3/3 wins although two seats took fewer points.
  EXPECT_EQ(scored(taken, {0, 10, 20, 76}), "on: 3/3 0/10,draws 0/20,draws 23/99");
  EXPECT_EQ(scored(taken, {0, 10, 20, 77}), "over: 3/3,wins,+200 0/10 0/20 23/100");
  EXPECT_EQ(scored(taken, {7, 10, 20, 77}), "over: 3/10,draws,+50 0/10,draws,+50 0/20 23/100");
}

}  // namespace
}  // namespace qd::hearts
