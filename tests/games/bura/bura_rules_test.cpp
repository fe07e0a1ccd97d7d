// Bura's rules and its opponent's choices, on worked examples.
#include <gtest/gtest.h>

#include "games/bura/ai.h"
#include "support/faces.h"

namespace qd::bura {
namespace {

using enum Suit;

// A trump of the lowest rank takes a plain ace, but a plain ace does nothing against a 6 of
// another plain suit.
TEST(BuraRules, TheTenRanksBetweenTheKingAndTheAce) {
  EXPECT_TRUE(cardBeats(face("10h"), face("Kh"), Spades));
  EXPECT_FALSE(cardBeats(face("10h"), face("Ah"), Spades));
  EXPECT_TRUE(cardBeats(face("6s"), face("Ah"), Spades));
  EXPECT_FALSE(cardBeats(face("Ad"), face("6h"), Spades));
}

// Four trumps outrank four aces, which outrank four cards of one plain suit, which outrank three
// aces. In the fourth case both seats hold four of a suit, and the ace in clubs does not help: the
// earlier seat leads.
TEST(BuraRules, TheHighestCombinationLeadsAndTheEarlierSeatAmongEquals) {
  using enum Combination::Kind;
  const struct {
    const char* first;
    const char* second;
    Combination::Kind kind;
    std::size_t seat;
    const char* cards;
  } cases[] = {
      {"Ah Ad Ac As", "6s 7s 8s 9s", Bura, 1, "6s 7s 8s 9s"},
      {"6h 7h 8h 9h", "Ah Ad Ac As", FourAces, 1, "Ah Ad Ac As"},
      {"Ah Ad Ks As", "6c 7c 8c 9c", Letter, 1, "6c 7c 8c 9c"},
      {"6h 7h 8h 9h", "6c 7c 8c Ac", Letter, 0, "6h 7h 8h 9h"},
      {"", "Ah Kd Ac As", ThreeAces, 1, "Ah Ac As"},
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(one.cards);
    const auto found = checkCombinationOnHands({faces(one.first), faces(one.second)}, Spades);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->kind, one.kind);
    EXPECT_EQ(found->seat, one.seat);
    // The cards come in hand order without the odd one: Ah Kd Ac As gives Ah Ac As.
    EXPECT_EQ(found->cards, faces(one.cards));
  }
  EXPECT_FALSE(checkCombinationOnHands({faces("6s 7s 8s"), faces("Ah Ad Kd")}, Spades));
}

TEST(BuraRules, OneFailingCardTakesTheWholeAnswerUnderForGood) {
  Trick trick;
  trick.lay(1, faces("7h 8h 9h"), false);
  // Seat 0 answers place by place. Its 10h takes 9h, so its unfinished group is on top for now,
  // yet the cards to beat stay those of the lead.
  trick.cover(0, 2, face("10h"), Spades);
  EXPECT_EQ(trick.top().seat, 0);
  EXPECT_EQ(trick.toBeat(), faces("7h 8h 9h"));

  // 6h cannot beat 7h, so the group is turned down and slides beneath the lead; groups run from
  // the bottom up. The trump ace would beat 8h but cannot open the group again.
  trick.cover(0, 0, face("6h"), Spades);
  trick.cover(0, 1, face("As"), Spades);
  EXPECT_EQ(trick.cards(), faces("6h As 10h 7h 8h 9h"));
  EXPECT_FALSE(trick.groups().front().isOpen);
  EXPECT_FALSE(trick.unfinished());

  // A later failing answer goes directly beneath the open group: the order is now seat 0, seat 2,
  // seat 1.
  trick.lay(2, faces("6c 7c 8c"), false);
  EXPECT_EQ(trick.groups().at(1).seat, 2);
  EXPECT_EQ(trick.top().seat, 1);
}

// A seat is out at 12: 9 + 2 leaves a game for two going, 8 + 4 ends it. With two seats 31 points
// cost 2 and 30 cost 4; with four the step lies between 21 and 20, and taking nothing costs 6. In
// the last case seat 0 was out before the round and pays nothing more.
TEST(BuraRules, Penalties) {
  const struct {
    std::vector<int> points;
    std::vector<int> totalsBefore;
    std::vector<int> penalties;
    int winners;
    bool isOver;
  } cases[] = {
      {{89, 31}, {0, 9}, {0, 2}, 1, false},
      {{90, 30}, {0, 8}, {0, 4}, 1, true},
      {{60, 60}, {10, 10}, {0, 0}, 0, false},
      {{79, 21, 20, 0}, {0, 0, 0, 6}, {0, 2, 4, 6}, 1, false},
      {{0, 21, 99}, {12, 10, 10}, {0, 2, 0}, 1, true},  // the passing score stays that of a game for three
  };
  for (const auto& one : cases) {
    SCOPED_TRACE(testing::PrintToString(one.points));
    std::vector<SeatResult> results;
    for (const int total : one.totalsBefore) results.push_back({.total_score = total});
    scoreRound(one.points, results);
    for (std::size_t seat = 0; seat < results.size(); ++seat) {
      EXPECT_EQ(results[seat].current_score, one.penalties[seat]);
      EXPECT_EQ(results[seat].total_score, one.totalsBefore[seat] + one.penalties[seat]);
    }
    EXPECT_EQ(std::ranges::count_if(results, &SeatResult::winner), one.winners);
    EXPECT_EQ(results.front().ni4, one.winners == 0);
    EXPECT_EQ(isGameOver(results), one.isOver);
  }
}

// The two cases with diamonds as trumps differ in one played card: while Ad is still to come 9d is
// led, and once the eight other diamonds are gone 10c and Ac go together.
TEST(BuraOpponent, Leads) {
  const struct {
    const char* hand;
    Suit trump;
    const char* playedOut;
    const char* lead;
  } cases[] = {
      {"Ah 10h", Spades, "", "Ah 10h"},
      {"6s Ah 7s 8s", Spades, "", "Ah"},
      {"6c Ah Ac 8c", Spades, "", "6c Ac 8c"},
      {"6c Kd 7c Qd", Spades, "", "Kd Qd"},
      {"6h Ah Kc 7s", Spades, "", "6h"},
      {"6h As Kc 7s", Spades, "", "As 7s"},
      {"10c Ac 9d 6s", Hearts, "", "10c Ac"},
      {"10c Ac 9d 6s", Diamonds, "6d 7d 8d 10d Jd Qd Kd 6h", "9d"},
      {"10c Ac 9d 6s", Diamonds, "6d 7d 8d 10d Jd Qd Kd Ad", "10c Ac"},
      {"6h 7d 8c As", Spades, "", "As"},
      {"10h Ad 10c", Spades, "", "10h"},
  };
  for (const auto& one : cases) {
    const Choice choice =
        selectCardForTurn({.hand = faces(one.hand), .trump = one.trump, .playedOutCards = faces(one.playedOut)});
    EXPECT_EQ(choice.cards, faces(one.lead)) << one.hand;
  }
}

// Against 7h Kh the king is served first and takes Ah, which leaves 8h for the 7h. Serving 7h
// first with the highest usable card would spend the ace there and leave Kh unbeaten.
TEST(BuraOpponent, AnswersWithSpadesAsTrumps) {
  const struct {
    const char* why;
    std::size_t seats;
    const char* lead;
    const char* hand;
    const char* answer;
    bool beat;
    const char* playedOut = "";
    bool isDeckEmpty = false;
  } cases[] = {
      {"the highest usable card", 2, "9h", "10h As 6c 7c", "As", true},
      {"the later of two equals", 2, "9h", "Kh Ks 6c 7d", "Ks", true},
      {"the highest card is served first", 2, "7h Kh", "8h Ah 6c 7d", "8h Ah", true},
      {"keeps three of a suit", 2, "9h", "10h Jh Qh 6c", "6c", false},
      {"what it gives up for them may beat", 2, "9h", "10h Jh 6s Qh", "6s", true},
      {"its last card", 2, "9h", "8h", "8h", false, "", true},
      {"courts are discarded in hand order", 2, "As 10s Ks", "Js Kh 10d Jc", "Kh Jc Js", false},
      {"a low trump goes before a higher card", 2, "As 10s", "8h 7s 7d 9c", "7d 7s", false},
      {"not last: lets cheap cards go", 3, "7h Jh", "8h Kh 6c 6d", "6c 6d", false},
      {"unless it holds the trump ace", 3, "7h Jh", "8h As 6c 6d", "8h As", true},
      {"or that ace is out and a court lies there", 3, "7h Jh", "8h Kh 6c 6d", "8h Kh", true, "As"},
      {"not last: spares its aces and trumps", 3, "10h", "Ah 7s 6c 6d", "6c", false},
      {"unless it has nothing else", 3, "10h", "Ah 7s 10c Ad", "Ah", true},
      {"at the end it beats with plain cards", 3, "7h", "Ah 8h 6c", "8h", true, "", true},
  };
  for (const auto& one : cases) {
    Situation situation{.hand = faces(one.hand),
                        .trump = Spades,
                        .playedOutCards = faces(one.playedOut),
                        .activePlayersNum = one.seats,
                        .isDeckEmpty = one.isDeckEmpty};
    // Only seat 0 has played, so with three seats another answer follows this one.
    situation.trick.lay(0, faces(one.lead), false);
    const Choice choice = selectCardForTurn(situation);
    EXPECT_EQ(choice.cards, faces(one.answer)) << one.why;
    EXPECT_EQ(choice.beat, one.beat) << one.why;
  }
}

}  // namespace
}  // namespace qd::bura
