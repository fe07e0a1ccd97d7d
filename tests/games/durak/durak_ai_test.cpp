// Durak's rules and opponents, with no display. Hearts are trumps throughout.
#include <gtest/gtest.h>

#include "games/durak/ai.h"
#include "support/faces.h"

namespace qd::durak {
namespace {

using enum Strategy;

// Each card of the second text becomes an attack with no beater. The remaining figures are a plain
// middle game: a deck of ten, and six cards each for the user and the defender.
Situation situation(std::string_view hand, std::string_view unbeaten = "", std::size_t deck = 10) {
  Situation made{.hand = faces(hand), .trump = Suit::Hearts, .cardsInDeck = deck, .userCards = 6, .defenderCards = 6};
  for (const Face attack : faces(unbeaten)) made.bout.groups.push_back({.attack = attack});
  return made;
}

// The table lists the unbeaten attacks; the last two fields are the answers of the two strategies,
// empty for none.
struct Case {
  const char* hand;
  const char* table;
  std::size_t deck;
  const char* bold;
  const char* thrifty;
};

template <typename Decide>
void expectAnswers(std::initializer_list<Case> cases, Decide decide) {
  for (const Case& one : cases) {
    SCOPED_TRACE(one.hand);
    // A new opponent for each answer, because one keeps count of its refusals from call to call.
    EXPECT_EQ(decide(Opponent(Bold), situation(one.hand, one.table, one.deck)), faces(one.bold));
    EXPECT_EQ(decide(Opponent(Thrifty), situation(one.hand, one.table, one.deck)), faces(one.thrifty));
  }
}

TEST(DurakOpponent, Leads) {
  expectAnswers(
      {
          {"Kh 8h Jh", "", 10, "8h", "8h"},
          {"7s 7c 9s 9d Ah", "", 10, "7s 7c", "7s 7c"},
          {"9h Jh Kh Ah Jc Qs", "", 10, "Qs", "Jc"},
          {"7h 7s 6c Kh", "", 10, "7s 7h", "7s"},
          {"6c Ks Kc 8h 8d 9s Qh", "", 0, "8h 8d", "8h 8d"},
          {"6c Qh 7h Ah 9s 10d Jc", "", 0, "Qh", "Qh"},
      },
      [](Opponent opponent, const Situation& seen) { return opponent.attack(seen); });

  // Three sevens would be led together, but a defender with two cards can be given only two to
  // beat.
  Situation shortDefender = situation("7s 7c 7d Ah");
  shortDefender.defenderCards = 2;
  EXPECT_EQ(Opponent(Bold).attack(shortDefender), faces("7s 7c"));
}

// Against 9s 6s the 7s could take the 6s, but with 10c nothing takes the 9s, so no card is spent.
// The strategies part over Ks: one gives a low trump and keeps the plain ace, the other the
// reverse.
TEST(DurakOpponent, BeatsAllOrNothingAndKeepsItsReserveWhileThereIsADeck) {
  expectAnswers(
      {
          {"7s 10s", "9s 6s", 10, "10s 7s", "10s 7s"},
          {"7s 10c", "9s 6s", 10, "", ""},
          {"9h 7h 6c", "Ks", 10, "7h", ""},
          {"As 6c", "Ks", 10, "", "As"},
          {"As Qh", "Ks Kc", 1, "As Qh", "As Qh"},
          {"7h 10h As", "9h", 10, "10h", ""},
      },
      [](Opponent opponent, const Situation& seen) { return opponent.defend(seen).cards; });
}

TEST(DurakOpponent, GivesUpItsOnlyTrumpEveryThirdTime) {
  // The same opponent must live through the loop: it refuses twice, gives the king the third time,
  // and then counts from the start again.
  Opponent opponent(Bold);
  for (const char* answer : {"", "", "Kh", "", "", "Kh"}) {
    EXPECT_EQ(opponent.defend(situation("Kh 6c", "9h")).cards, faces(answer));
  }
}

TEST(DurakOpponent, Transfers) {
  expectAnswers(
      {
          {"7h 7c 9d", "7s", 10, "7h", "7c"},
          {"7h Jh Qh Kh", "7s", 10, "7h", "7h"},
          {"10h 6h 6c", "10s", 10, "", ""},
          {"7c 6d 8d 9d 10d Jd Qd", "7s", 10, "", ""},
      },
      [](Opponent opponent, Situation seen) {
        // Each case may transfer. A defence that beats instead is turned into an empty answer, so
        // an empty text means no transfer, not that the cards were taken.
        seen.perevod_allowed = true;
        const Defence defence = opponent.defend(seen);
        return defence.perevod ? defence.cards : Faces{};
      });
}

// A bout has room for six groups: with five on the table one of the two sevens goes in, with six
// none does.
TEST(DurakOpponent, ThrowsIn) {
  expectAnswers(
      {
          {"7c 7d 8s 10c Qc", "7s", 10, "7c 7d", "7c 7d"},
          {"7c 7d 8s 10c", "7s", 10, "7c", "7c"},
          {"Jc", "Js", 10, "Jc", ""},
          {"Ac", "As", 10, "", ""},
          {"Ac", "As", 0, "Ac", ""},
          {"7c 7d 8s 10c Qc", "7s 8c 8d 9s 9c", 10, "7c", "7c"},
          {"7c", "7s 8c 8d 9s 9c 9d", 10, "", ""},
      },
      [](Opponent opponent, const Situation& seen) { return opponent.throwIn(seen); });

  // Two attacks are still to be beaten, so a defender with three cards has room for one more and
  // one with two cards for none.
  Situation seen = situation("7c 7d 8s 10c Qc", "7s 7h");
  for (const auto& [defenderCards, answer] : {std::pair(3U, "7c"), std::pair(2U, "")}) {
    seen.defenderCards = defenderCards;
    EXPECT_EQ(Opponent(Bold).throwIn(seen), faces(answer));
  }
}

TEST(DurakRules, TheTrumpSearchEndsOnAPlainCardOfASuitThatIsHeld) {
  const Faces deck = faces("7d 8c As Ah");
  // The answer must not depend on the shuffle. With the first hands 7d is the one card that is no
  // ace and whose suit is held; nobody holds clubs.
  for (int seed = 0; seed < 20; ++seed) {
    Random random;
    random.seed(seed);
    EXPECT_EQ(chooseTrump(deck, {faces("6s 6h"), faces("6d 7s")}, random), 0);
    EXPECT_EQ(chooseTrump(deck, {faces("6s"), faces("6h")}, random), 1);
  }
}

// The first number is the order of going out, 0 for a seat still in, and the second the cards
// left. A draw returns the 10 to both. Two seats going out together behind the winner leave no
// loser; when a game is ended early, the earlier of the two seats with five cards loses.
TEST(DurakRules, ScoresAWinADrawAndAGameEndedEarly) {
  const auto scored = [](const std::vector<Standing>& standings) {
    std::vector<SeatResult> results(standings.size());
    score(standings, 10, 40, results);
    std::string marks;
    for (const SeatResult& r : results)
      marks += (r.winner ? "W" : r.ni4 ? "=" : r.durak ? "D" : "-") + std::to_string(r.reward);
    return marks;
  };
  EXPECT_EQ(scored({{2, 0}, {1, 0}, {0, 3}}), "-0W40D0");
  EXPECT_EQ(scored({{1, 0}, {1, 0}}), "=10=10");
  EXPECT_EQ(scored({{1, 0}, {2, 0}, {2, 0}}), "W40-0-0");
  EXPECT_EQ(scored({{1, 0}, {0, 2}, {0, 5}, {0, 5}}), "W40-0D0-0");
}

}  // namespace
}  // namespace qd::durak
