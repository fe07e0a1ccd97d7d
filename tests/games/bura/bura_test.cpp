// Bura by touches.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/strings.h"
#include "games/bura/game_bura.h"
#include "games/bura/penalty.h"
#include "support/drossiks_player.h"
#include "support/faces.h"
#include "support/menu_harness.h"

namespace qd::bura {
namespace {

const Variant kForTwo{"bura", {"2_igroka_popup_drx_"}};
const Variant kForThree{"bura", {"3_igroka_popup_drx_"}};
const Variant kForFour{"bura", {"4_igroka_popup_drx_"}};

// This is the live hand of the user, who sits in the first seat: it changes as cards are played,
// so a test that needs fixed places in it takes a copy.
const Cards& ownCards(Harness& harness) { return tableOf<Table>(harness).seats().front().hand.getCards(); }
bool isUsersTurn(Harness& harness) { return harness.find("name_board_my_selected_").has_value(); }

// Every seat has laid at most one group, in turn; the lead is legal, and each open group beats the open one below.
void checkTrick(const Table& table) {
  const Trick& trick = table.trick();
  // One flag for each seat, so a seat with a second group in the same trick is caught.
  std::vector<bool> hasPlayed(table.seats().size());
  const CardGroup* below = nullptr;
  for (const CardGroup& group : trick.groups()) {
    ASSERT_FALSE(hasPlayed[group.seat]);
    hasPlayed[group.seat] = true;
    // An answer has as many places as the lead from its first card on; places not yet covered are
    // empty and are skipped below.
    ASSERT_EQ(group.places.size(), trick.top().places.size());
    for (std::size_t place = 0; place < group.places.size(); ++place) {
      const std::optional<Face> card = group.places[place];
      if (!card) continue;
      ASSERT_EQ(table.cardOf(*card).isOpen(), group.isOpen);
      // Groups that are face down need not beat anything. They also never become the group below,
      // so an open answer is compared with the last open group even when a failed one lies between
      // them.
      ASSERT_TRUE(!group.isOpen || !below || cardBeats(*card, below->cards().at(place), table.trump()));
    }
    ASSERT_TRUE(group.seat != trick.leader() || isLead(group.cards()));
    if (group.isOpen) below = &group;
  }
}

void checkTable(Harness& harness) {
  const auto& table = tableOf<Table>(harness);
  // Before the deal the deck holds the full 36 cards, and there is neither a hand nor a trick to
  // check.
  if (table.deckCards().size() == 36) return;  // not yet dealt
  std::size_t cards = table.deckCards().size() + table.trick().cards().size() + table.playedOutCards().size();
  for (const Seat& seat : table.seats()) {
    ASSERT_LE(seat.hand.size(), kHandSize);
    cards += seat.hand.size();
  }
  // A card is in the deck, in the trick, among the played-out cards or in a hand. One that is lost
  // or held in two places on its way between them changes the sum.
  ASSERT_EQ(cards, 36);
  checkTrick(table);
}

void checkResults(Harness& harness) {
  const std::vector<int> points = tableOf<Table>(harness).scoreList().points();
  // The card points of a round add up to 120 however the tricks fell.
  ASSERT_EQ(std::reduce(points.begin(), points.end()), 120);
  const Global& global = harness.global();
  // The results of the whole game and those of a single round are different overlays; the first
  // may show exactly when the penalties say that the game is over.
  const bool isOver = harness.overlay() == scene::results("bura");
  ASSERT_EQ(isGameOver(global.res_data), isOver);
  for (const SeatResult& result : global.res_data) {
    // The reward goes to a seat that is still in when the game ends. After a round in the middle
    // of a game it must be 0 for each seat.
    ASSERT_EQ(result.reward, isOver && !isOut(result) ? global.game_reward : 0);
  }
}

// Leads whatever its taps select, and beats where it can, so that the user also gets to win.
void play(Harness& harness, Random& random) {
  const auto& table = tableOf<Table>(harness);
  const Cards& hand = ownCards(harness);
  // The hand is empty once the last card is laid, and there is no index to draw from it.
  if (hand.empty()) return;
  const Card* card = hand[random.index(hand.size())];
  // A lead takes several calls: one taps a card to select it, and a later one finds the button and
  // leads what has been selected so far. The tap after the button then acts on a card chosen
  // before the lead.
  if (table.trick().isEmpty()) {
    if (harness.find("hodit_btn_")) harness.tapOn("hodit_btn_");
    harness.tap(handleOf(*card));
    return;
  }
  const Faces targets = table.trick().toBeat();
  const Face target = targets[random.index(targets.size())];
  // The first card in the hand that beats the target is laid on it. If there is none, the random
  // card goes there instead, as a discard.
  const auto beater =
      std::ranges::find_if(hand, [&](Card* own) { return cardBeats(own->face, target, table.trump()); });
  dragCard(harness, beater == hand.end() ? *card : **beater, table.cardOf(target).position());
}

DrossiksScript scriptFor(const Variant& variant) {
  return {.variant = variant,
          .tableButtons = {"hodit_btn_"},
          .check = checkTable,
          .checkResults = checkResults,
          .move = play};
}

class BuraGames : public testing::TestWithParam<Variant> {};

TEST_P(BuraGames, ArePlayedToTheEnd) { playDrossiksGames(scriptFor(GetParam()), gamesPerVariant(4)); }

// The name of the variant becomes part of the test's name, so the three variants must have
// different names, made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, BuraGames, testing::Values(kForTwo, kForThree, kForFour),
                         [](const auto& one) { return one.param.name(); });

// The score list stands in the top right corner, and the user's plate at the bottom.
TEST(BuraTable, NamesShareOneSizeInTheScoreListAndFitTheirPlates) {
  for (const char* device : {"tablet", "phone"}) {
    // A Latin and a Cyrillic name of two words, and 24 of the widest letter to force the text to
    // be fitted.
    for (const std::string_view user : {"Captain Nemo", "Капитан Немо", "WWWWWWWWWWWWWWWWWWWWWWWW"}) {
      SCOPED_TRACE(fmt::format("{} on {}", user, device));
      // The name decides the language, so the Cyrillic one is shown together with the Russian
      // texts.
      const bool isRussian = user.starts_with("К");
      MenuHarness app({.device = device, .locale = isRussian ? "ru" : "en"});
      app.record().player_name = user;
      app.enterTable("bura");
      const Global& global = app.global();
      const std::vector<SeenItem> seen = app.look();

      std::vector<SeenItem> names;
      std::vector<SeenItem> scores;
      for (const SeenItem& item : seen) {
        // Keeps the texts right of the middle in the top 30% of the screen. The opponents' names
        // also stand on plates elsewhere; Henry's, on the left, is used further down.
        if (item.text.empty() || item.centre.x <= global.centerX || item.centre.y > 0.3 * global.sH) continue;
        (item.text == "0/0" ? scores : names).push_back(item);
      }
      // One row for each of four seats. The counts are asserted because the loop below pairs names
      // and scores by their index.
      ASSERT_EQ(names.size(), 4);
      ASSERT_EQ(scores.size(), 4);
      EXPECT_EQ(names[1].text, isRussian ? "Генри" : "Henry");
      // A name of two words is shown whole, clear of the top plate.
      if (!user.starts_with("W")) {
        EXPECT_EQ(names[0].text, user);
      }
      const SeenItem topBoard = *app.find("name_board_top_normal_");
      for (std::size_t row = 0; row < names.size(); ++row) {
        // Positions are centres, so half a width is taken off or added to get an edge: the left
        // edge of the name must lie right of the right edge of the plate.
        EXPECT_GT(names[row].centre.x - names[row].size.width / 2, topBoard.centre.x + topBoard.size.width / 2);
        EXPECT_NEAR(names[row].size.height, names[0].size.height, 1e-9);
        // The free space between the right edge of the name and the left edge of its score, which
        // must exceed 0.15 of the score's height.
        const double gap =
            scores[row].centre.x - scores[row].size.width / 2 - names[row].centre.x - names[row].size.width / 2;
        EXPECT_GT(gap, 0.15 * scores[row].size.height) << names[row].text;
      }

      const SeenItem board = *app.find("name_board_my_normal_");
      // The user's name is the text in the lower half that is centred on the user's plate, hence
      // the exact comparison of x.
      const SeenItem plate = *std::ranges::find_if(seen, [&](const SeenItem& item) {
        return !item.text.empty() && item.centre.y > global.centerY && item.centre.x == board.centre.x;
      });
      // A long name may be cut, so its beginning is compared. These are bytes: four Latin letters,
      // but two Cyrillic ones.
      EXPECT_EQ(std::string_view(plate.text).substr(0, 4), user.substr(0, 4));
      EXPECT_LT(plate.size.width, board.size.width);
      const SeenItem henry = *std::ranges::find_if(
          seen, [&](const SeenItem& item) { return item.text == names[1].text && item.centre.x < global.centerX; });
      EXPECT_GT(plate.size.height, 0.5 * henry.size.height);  // still readable
    }
  }
}

// With a row for every seat, a whole trick comes down near the user's fan on the smaller screens.
// In English the mark of a seat that is out is stored after two blanks.
TEST(BuraResults, TheMarksBeginInOneColumn) {
  for (const char* device : {"tablet", "phone-small"}) {
    for (const char* locale : {"en", "ru"}) {
      SCOPED_TRACE(fmt::format("on {} in {}", device, locale));
      MenuHarness app({.device = device, .locale = locale});
      const LocalText& text = app.global().text;
      app.global().game_type = "bura";
      // The results are written directly, without a game: two seats that drew, one past the limit
      // and one still in. This puts both kinds of mark on one screen.
      app.global().res_data = {{.ni4 = true, .total_score = 2},
                               {.name = text.henry, .ni4 = true, .total_score = 4},
                               {.name = text.frencis, .current_score = 4, .total_score = kPenaltyLimit + 2},
                               {.name = text.jack, .current_score = 6, .total_score = 6}};
      app.show(scene::roundResults("bura"));
      const std::optional<SeenItem> draw = app.find(text.bura_21);
      // The stored text is searched for without its blanks; had they been drawn, this mark would
      // begin further right than the other.
      const std::optional<SeenItem> out = app.find(std::string(trimmed(text.bura_22)));
      ASSERT_TRUE(draw && out);
      EXPECT_NEAR(boxOf(*out).left, boxOf(*draw).left, 1e-9);
    }
  }
}

TEST(BuraTable, KeepsAWholeTrickClearOfTheFans) {
  const std::pair<const char*, Variant> kCases[]{{"tablet", kForFour},      {"phone", kForFour},
                                                 {"phone-small", kForFour}, {"phone-small", kForThree},
                                                 {"phone-plus", kForFour},  {"phone-plus", kForThree}};
  for (const auto& [device, variant] : kCases) {
    SCOPED_TRACE(fmt::format("{} on {}", variant.name(), device));
    Harness harness({.device = device});
    harness.waitForMenu();
    enterGame(harness, variant);
    const auto& table = tableOf<Table>(harness);
    Random random;
    int tricks = 0;
    // A whole trick lies on the table for several steps of 100 ms. This flag makes it count once
    // among the four.
    bool isLookedAt = false;
    for (int step = 0; tricks < 4; ++step, harness.wait(100ms)) {
      ASSERT_LT(step, 5000);
      // The four tricks must fall within the first round, as this loop has no way to go on from
      // the results.
      ASSERT_TRUE(harness.overlay().empty());
      const Trick& trick = table.trick();
      const bool isAtRest = std::ranges::none_of(
          table.cards(), [&](const Card* card) { return harness.engine().timeline.isAnimating(*card); });
      // This comes before the check for rest: the trick may be cleared and a new one begun while
      // cards are still moving, and the flag must be reset even then.
      if (trick.groups().size() < table.seats().size()) isLookedAt = false;
      if (!isAtRest) continue;
      if (trick.groups().size() == table.seats().size() && !isLookedAt) {
        isLookedAt = true;
        ++tricks;
        for (const Face face : trick.cards()) {
          for (const Seat& seat : table.seats()) {
            for (const Card* card : seat.hand.getCards()) {
              EXPECT_FALSE(overlap(boxOf(table.cardOf(face)), boxOf(*card))) << face << " and " << card->face;
            }
          }
        }
      }
      play(harness, random);  // in or out of turn: an answer of two cards takes two moves, and the plate goes dark
    }
  }
}

class Bura : public testing::Test {
 protected:
  Bura() { harness.waitForMenu(); }

  // Plays on, also into further rounds, until the condition holds.
  void playUntil(const std::function<bool()>& condition) {
    // A failed assertion leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE;
    // otherwise the test would go on in a position it did not ask for.
    for (int step = 0; !condition(); ++step) {
      ASSERT_LT(step, 20'000);
      if (harness.overlay().empty()) {
        play(harness, random);
      } else {
        harness.tapOn("next_roud_");
      }
      // The condition is looked at again 700 ms after the last touch, so it sees the effect of
      // that touch.
      harness.wait(700ms);
    }
  }
  const Table& table() { return tableOf<Table>(harness); }

  Harness harness;
  Random random;
};

TEST_F(Bura, ACardOfAnotherSuitRestartsTheSelection) {
  enterGame(harness, kForTwo);
  ASSERT_NO_FATAL_FAILURE(playUntil([&] {
    // Wanted are a full hand in which cards 0 and 1 may be led together but 1 and 3 may not, and
    // no button, which would mean that something is already selected. The size is compared before
    // the hand is indexed.
    const Faces hand = facesOf(ownCards(harness));
    return isUsersTurn(harness) && table().trick().isEmpty() && !harness.find("hodit_btn_") &&
           hand.size() == kHandSize && isLead({hand[0], hand[1]}) && !isLead({hand[1], hand[3]});
  }));
  // A copy, so that an index keeps meaning the same card after the lead has left the hand.
  const Cards cards = ownCards(harness);
  const auto tap = [&](std::size_t index) {
    harness.tap(handleOf(*cards[index]));
    harness.wait(200ms);
  };

  tap(0);
  EXPECT_TRUE(harness.find("hodit_btn_"));
  tap(0);
  EXPECT_FALSE(harness.find("hodit_btn_"));
  // Card 3 is selected first, card 1 does not go with it and starts anew, and card 0 joins card 1.
  // The lead is therefore cards 1 and 0, in the order of the taps.
  for (const std::size_t index : {3, 1, 0}) tap(index);
  harness.tapOn("hodit_btn_");
  EXPECT_EQ(table().trick().cards(), facesOf(Cards{cards[1], cards[0]}));
  EXPECT_FALSE(harness.find("hodit_btn_"));
}

// An answer reaches 0.3 of the height of the card itself from the card to beat, not of its shadow. A card that
// glides back may be tried again.
TEST_F(Bura, AnAnswerReachesAsFarAsTheCardLooks) {
  enterGame(harness, kForTwo);
  ASSERT_NO_FATAL_FAILURE(
      playUntil([&] { return isUsersTurn(harness) && !table().trick().isEmpty() && !table().trick().unfinished(); }));
  harness.wait(1s);  // the cards to beat come to rest
  const Card& card = *ownCards(harness).front();
  const Point target = table().cardOf(table().trick().toBeat().front()).position();
  // The miss comes first: at 0.35 the card returns to the hand, and the same card is then dropped
  // at 0.25. It need not beat the target, as a discard also leaves the hand.
  for (const auto& [heights, isPlayed] : {std::pair{0.35, false}, std::pair{0.25, true}}) {
    dragCard(harness, card, target - Point{0, heights * card.faceSize().height});
    harness.wait(400ms);
    EXPECT_EQ(!table().seats().front().hand.holds(card), isPlayed) << heights;
  }
}

TEST_F(Bura, NothingCanBeLedWhileATrickIsClearedAway) {
  enterGame(harness, kForTwo);
  ASSERT_NO_FATAL_FAILURE(playUntil([&] {
    const Trick& trick = table().trick();
    // The opponent led, so the user's answer completed the trick, and the user still has a card to
    // tap.
    return trick.groups().size() == 2 && !trick.unfinished() && trick.leader() == 1 && !ownCards(harness).empty();
  }));
  // The trick becomes empty as soon as clearing begins; the tap that follows must select nothing.
  ASSERT_TRUE(harness.waitUntil([&] { return table().trick().isEmpty(); }));
  harness.tap(handleOf(*ownCards(harness).front()));
  harness.wait(300ms);
  EXPECT_FALSE(harness.find("hodit_btn_"));
}

TEST_F(Bura, TheRoundResultsCannotBeLost) {
  enterGame(harness, kForThree);
  const std::string results = scene::roundResults("bura");
  ASSERT_NO_FATAL_FAILURE(playUntil([&] { return harness.overlay() == results; }));
  harness.wait(fade_time.time);
  EXPECT_FALSE(harness.engine().scenes.canInterrupt());

  // The penalty overlay has two ways back, and both must return to the results without letting go
  // of them.
  for (const char* wayBack : {"close_popup_", "nazad_popup_pas_"}) {
    harness.tapOn("looses the game");
    EXPECT_EQ(harness.overlay(), kPenalty);
    EXPECT_FALSE(harness.engine().scenes.canInterrupt());
    harness.tapOn(wayBack);
    EXPECT_EQ(harness.overlay(), results);
  }
  // Leaving asks first. Turning the question down keeps the results; confirming it below leads to
  // the main menu with no overlay.
  harness.tapOn("viyti_popup_drx_");
  harness.tapOn("otmena_popup_");
  EXPECT_EQ(harness.overlay(), results);

  harness.tapOn("viyti_popup_drx_");
  harness.tapOn("da_popup_");
  EXPECT_EQ(harness.scene(), scene::kMainMenu);
  EXPECT_EQ(harness.overlay(), "");
}

TEST_F(Bura, ARestartBringsEverySeatBackIn) {
  enterGame(harness, kForThree);
  // A seat is out and no card has been played out yet, so a new round has just begun without that
  // seat.
  ASSERT_NO_FATAL_FAILURE(playUntil([&] {
    return harness.overlay().empty() && std::ranges::any_of(harness.global().res_data, isOut) &&
           table().playedOutCards().empty();
  }));
  harness.tapOn("menu_pas_");
  harness.wait(fade_time.time);
  // The restart changes from three seats to four.
  for (const char* button : {"update_icon_menu_popup_", "da_popup_", "4_igroka_popup_drx_", "close_popup_"})
    harness.tapOn(button);
  // Long enough for the new cards to be dealt; the seat that was out must then hold a full hand
  // like the others.
  harness.wait(11s);
  for (const Seat& seat : table().seats()) EXPECT_EQ(seat.hand.size(), kHandSize);
}

}  // namespace
}  // namespace qd::bura
