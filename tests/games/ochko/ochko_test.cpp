// Ochko: its scoring, and the game by touches.
#include <gmock/gmock.h>

#include <numbers>

#include "games/ochko/game_ochko.h"
#include "games/ochko/rules.h"
#include "support/drossiks_player.h"
#include "support/faces.h"

namespace qd::ochko {
namespace {

using testing::ElementsAre;

// Cards from 6 to 10 count at face value, 40 a suit, and an ace counts 11. As 240 / 4 is 60, jack,
// queen and king share the remaining 9 points. The larger deck adds 2 to 5, 14 more a suit: 74 * 4
// = 296.
TEST(OchkoRules, TheDecksHoldTheirPoints) {
  EXPECT_EQ(calcCardsPoints(buildDeck(36)), 240);
  EXPECT_EQ(calcCardsPoints(buildDeck(52)), 296);
}

// Each row holds four hands and one letter a seat. In the first, 21 beats 20 and 17, and the two
// aces make 22. In the fourth, two hands share 19, so both draw and nobody wins. In the last the
// totals are 22, 22, 22 and 23, and equal busts earn nothing.
TEST(OchkoRules, TheBestTotalWinsAndCountsOnFromTheLastGame) {
  struct Case {
    std::array<const char*, 4> hands;
    const char* outcome;  // for each seat: winner, draw or neither
  };
  const std::vector<Case> cases{
      {{"Ah 10s", "10h 10d", "Ac Ad", "9s 8s"}, "W---"},      // two aces are a bust
      {{"Jh", "10h 6d 6c", "Ac Ad", "9s 7s 10c"}, "W---"},    // any total beats a bust
      {{"Kh Qs Jd 10s", "9h 9d", "Ac 9c", "9s 8s"}, "--W-"},  // the courts are low
      {{"10s 9s", "Ah 8d", "10c 7c", "Ac Ad"}, "DD--"},       {{"10s 7s", "Ah 9d", "10c 8c", "10h 10d"}, "-D-D"},
      {{"Ah As", "Ac Ad", "10c 6c 6d", "10h 6h 7h"}, "----"},  // busts do not draw
  };
  const std::vector<SeatResult> previous{{.wins = 3}, {.wins = 0}, {.wins = 1}, {.wins = 2}};
  for (const auto& [shorthands, outcome] : cases) {
    SCOPED_TRACE(outcome);
    std::vector<Faces> hands;
    for (const char* hand : shorthands) hands.push_back(faces(hand));
    std::vector<SeatResult> results(hands.size());
    // The results must already have a place for each hand. Of the two sums, 25 goes to a seat that
    // draws and 100 to the winner.
    score(hands, previous, 25, 100, results);
    for (std::size_t seat = 0; const SeatResult& result : results) {
      EXPECT_EQ(result.winner, outcome[seat] == 'W');
      EXPECT_EQ(result.ni4, outcome[seat] == 'D');
      EXPECT_EQ(result.reward, result.winner ? 100 : result.ni4 ? 25 : 0);
      EXPECT_EQ(result.wins, previous[seat].wins + (result.winner ? 1 : 0));
      ++seat;
    }
  }
}

const Variant kShortDeck{"ochko", {"36_kart_popup_drx_"}};
const Variant kFullDeck{"ochko", {"52_karti_popup_drx_"}};

const Hand& usersHand(Harness& harness) { return tableOf<Table>(harness).seats().front().hand; }

// The deck reaches over the screen's edge, so this is not by a corner.
void tapDeck(Harness& harness) { harness.tap(tableOf<Table>(harness).deckCards().back()->position()); }

void checkCards(Harness& harness, std::size_t deckSize) {
  const auto& table = tableOf<Table>(harness);
  std::size_t cards = table.deckCards().size();
  for (const Seat& seat : table.seats()) cards += seat.hand.size();
  ASSERT_EQ(cards, deckSize);
}

void checkResults(Harness& harness) {
  for (const Seat& seat : tableOf<Table>(harness).seats()) {
    Faces hand = seat.hand.faces();
    ASSERT_EQ(harness.global().res_data.at(seat.index).points, calcCardsPoints(hand));
    ASSERT_TRUE(std::ranges::all_of(seat.hand.getCards(), &Card::isOpen));
    if (seat.isUser()) continue;
    // An opponent draws below 17 and stops at 17 or more. The hand is in the order of drawing, so
    // without its last card it must still be short: 10, 6 and 5 make 21, while 10 and 6 make 16.
    // The user may stop anywhere and has been skipped.
    ASSERT_GE(calcCardsPoints(hand), 17);
    hand.pop_back();
    ASSERT_LT(calcCardsPoints(hand), 17);
  }
}

DrossiksScript scriptFor(const Variant& variant, std::size_t deckSize) {
  return {.variant = variant,
          .tableButtons = {"dostatochno_btn_"},
          .check = [deckSize](Harness& harness) { checkCards(harness, deckSize); },
          .checkResults = checkResults,
          .move =
              [](Harness& harness, Random&) {
                if (calcCardsPoints(usersHand(harness).faces()) < 17) tapDeck(harness);
              }};
}

TEST(OchkoGames, ArePlayedToTheEndWith36Cards) { playDrossiksGames(scriptFor(kShortDeck, 36), gamesPerVariant(20)); }
TEST(OchkoGames, ArePlayedToTheEndWith52Cards) { playDrossiksGames(scriptFor(kFullDeck, 52), gamesPerVariant(20)); }

class Ochko : public testing::Test {
 protected:
  Ochko() {
    harness.global().saves.data().rated = true;
    harness.waitForMenu();
    enterGame(harness, kFullDeck);
    waitForTurn();
  }

  // The ASSERT macros return from the function they stand in, which a constructor does not allow,
  // so the check has a void method of its own. When it fails, the caller still goes on.
  void waitForTurn() {
    ASSERT_TRUE(harness.waitUntil([this] { return harness.find("dostatochno_btn_").has_value(); }));
  }
  void openResults() {
    harness.wait(1min);
    harness.tapOn("menu_pas_");  // the prompt takes every touch
    harness.wait(fade_time.time);
    ASSERT_EQ(harness.overlay(), scene::results("ochko"));
  }

  Harness harness{{.locale = "ru"}};
};

TEST_F(Ochko, ACardIsTakenNearTheHandAndGlidesBackFromElsewhere) {
  const Card& top = *tableOf<Table>(harness).deckCards().back();
  const Point deck = top.position();
  const double rotation = top.rotation;
  // The hand reaches √2 heights of the card itself, not of its shadow, from its lowest card.
  const Point lowest = usersHand(harness).getCards().front()->position();
  const double reach = std::numbers::sqrt2 * top.faceSize().height;
  // Three drops that must be refused: two just 5 units from the deck, and one 1.05 reaches above
  // the lowest card, about 1.48 card heights. From 0.95 reaches, about 1.34 heights, the hand
  // takes the card.
  for (const Point place : {deck + Point{-5, 0}, deck + Point{0, 5}, lowest - Point{0, 1.05 * reach}}) {
    harness.drag(deck, place);
    harness.wait(50ms);
    EXPECT_EQ(top.position(), deck);
    EXPECT_EQ(top.rotation, rotation);
  }
  harness.drag(deck, lowest - Point{0, 0.95 * reach});
  EXPECT_TRUE(usersHand(harness).holds(top));
}

TEST_F(Ochko, TheDeckIsClosedWhileACardSettlesAndOnceTheUserHasStood) {
  // The second tap follows with no wait, while the first card is still on its way, and the later
  // ones come after the user has stood. Two cards are what the first tap alone leaves.
  tapDeck(harness);
  tapDeck(harness);
  harness.tapOn("dostatochno_btn_");
  for (int tap = 0; tap < 20; ++tap) {
    harness.wait(100ms);
    tapDeck(harness);
  }
  EXPECT_EQ(usersHand(harness).size(), 2);
}

TEST_F(Ochko, ABustIsAnnouncedInTheRightPlural) {
  const LocalText& text = harness.global().text;
  std::vector<std::string> words;
  // The last digit decides: 31 takes the singular, 22, 24 and 32 the form for two to four, 25 and
  // 30 the form for many. The teens, which break this pattern in Russian, cannot be busts.
  for (const int points : {22, 24, 25, 30, 31, 32}) words.push_back(pointsWord(text, points));
  EXPECT_THAT(words, ElementsAre("ОЧКА", "ОЧКА", "ОЧКОВ", "ОЧКОВ", "ОЧКО", "ОЧКА"));

  while (harness.find("dostatochno_btn_")) {
    harness.wait(200ms);
    tapDeck(harness);
  }
  const int points = calcCardsPoints(usersHand(harness).faces());
  EXPECT_TRUE(harness.find(fmt::format(" {}", points)));
  EXPECT_TRUE(harness.find(pointsWord(text, points)));
  openResults();
  EXPECT_EQ(harness.global().res_data.front().reward, 0);
}

TEST_F(Ochko, TheTalliesRunOnUntilTheGameIsChosenAnew) {
  const auto talliesAfterStanding = [this] {
    waitForTurn();
    harness.tapOn("dostatochno_btn_");
    openResults();
    int sum = 0;
    for (const SeatResult& result : harness.global().res_data) sum += result.wins;
    return sum;
  };
  const auto winners = [this] { return std::ranges::count(harness.global().res_data, true, &SeatResult::winner); };

  std::ptrdiff_t won = 0;
  for (int game = 0; game < 6; ++game) {
    const int tallies = talliesAfterStanding();
    won += winners();
    // Both sides start at zero and grow by this game's winner, if it has one, even across the
    // change of deck made below.
    EXPECT_EQ(tallies, won);
    harness.tapOn("prodoljit_popup_");
    harness.tapOn("36_kart_popup_drx_");
    harness.tapOn("close_popup_");
  }
  // Without a few wins, tallies that were lost between games could pass unseen, and the check
  // after entering the game anew would prove little.
  EXPECT_GT(won, 1);

  talliesAfterStanding();
  harness.tapOn("viyti_popup_drx_");
  enterGame(harness, kShortDeck);
  const int tallies = talliesAfterStanding();
  EXPECT_EQ(tallies, winners());
}

}  // namespace
}  // namespace qd::ochko
