// Durak by touches, and through it the way into and out of every coin game.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "games/durak/game_durak.h"
#include "support/drossiks_player.h"
#include "support/faces.h"

namespace qd::durak {
namespace {

void checkTable(Harness& harness) {
  const auto& table = tableOf<Table>(harness);
  const Bout& bout = table.bout();
  // The bout's cards are counted apart from the hands and from those elsewhere, so a card that
  // vanishes or is held twice on the way breaks the sum.
  std::size_t cards = table.cardsElsewhere() + bout.cardCount();
  for (const Seat& seat : table.seats()) cards += seat.hand.size();
  ASSERT_EQ(cards, 36);
  if (bout.isEmpty()) return;

  ASSERT_LE(bout.groups.size(), kMaxGroups);
  // The defender must be able to answer each open attack with a card of its own.
  ASSERT_LE(bout.unbeaten().size(), table.defender().hand.size());
  // The bout is built up again group by group: an attack after the first must have the value of an
  // attack or a beater in an earlier group. A group is added after its own check, so it cannot
  // vouch for itself.
  Bout before;
  for (const CardGroup& group : bout.groups) {
    ASSERT_TRUE(before.isEmpty() || before.hasValue(group.attack.value)) << group.attack;
    ASSERT_TRUE(!group.beater || beats(*group.beater, group.attack, table.trump())) << group.attack;
    before.groups.push_back(group);
  }
}

// Beats what it can, so that the user also gets to win, to draw and to go out before the others.
void defend(Harness& harness, Random& random) {
  const auto& table = tableOf<Table>(harness);
  const Cards& hand = table.seats().front().hand.getCards();
  if (hand.empty()) return;
  const Faces attacks = table.bout().unbeaten();
  // Without an attack of its own to beat, the user drags a random card to the middle, to lead or
  // to throw in.
  if (attacks.empty() || !table.defender().isUser()) {
    dragCard(harness, *hand[random.index(hand.size())], harness.global().centre());
    return;
  }
  const auto beater =
      std::ranges::find_if(hand, [&](Card* card) { return beats(card->face, attacks[0], table.trump()); });
  // Nothing fits, so no card is moved; the cards are taken with a button of the script.
  if (beater == hand.end()) return;
  dragCard(harness, **beater, table.cardOf(attacks[0]).position());
}

DrossiksScript scriptFor(const Variant& variant) {
  return {.variant = variant,
          .tableButtons = {"bito_btn_", "beru_btn_", "dostatochno_btn_", "end_"},
          .check = checkTable,
          .move = defend};
}

// Three numbers of seats by four types make twelve variants. The first, for two seats and without
// transfers, also serves the tests that need just some game.
std::vector<Variant> allVariants() {
  std::vector<Variant> variants;
  for (const char* seats : {"2_igroka_popup_drx_", "3_igroka_popup_drx_", "4_igroka_popup_drx_"}) {
    for (const char* type :
         {"podkidnoy_popup_", "perevodnnoy_popup_", "otboyniy_podkidnoy_popup_", "otboyniy_perevodnoy_popup_"}) {
      variants.push_back({"durak", {seats, type}});
    }
  }
  return variants;
}

class DurakGames : public testing::TestWithParam<Variant> {};

TEST_P(DurakGames, ArePlayedToTheEnd) { playDrossiksGames(scriptFor(GetParam()), gamesPerVariant(4)); }

INSTANTIATE_TEST_SUITE_P(, DurakGames, testing::ValuesIn(allVariants()),
                         [](const auto& one) { return one.param.name(); });

// Leads its first card and takes every attack, until the game is over or the user is to defend where the condition
// holds.
bool hoardUntil(Harness& harness, const std::function<bool()>& isThere) {
  const Hand& hand = tableOf<Table>(harness).seats().front().hand;
  for (harness.wait(1s); harness.overlay().empty(); harness.wait(1s)) {
    // The take button shows while the user is to defend. The condition is asked before the button
    // is tapped, so when this returns true the attack still lies there.
    if (harness.find("beru_btn_") && isThere()) return true;
    for (const char* button : {"beru_btn_", "bito_btn_", "dostatochno_btn_"}) {
      if (harness.find(button)) harness.tapOn(button);
    }
    if (!hand.isEmpty()) harness.tap(handleOf(*hand.getCards().front()));
  }
  return false;
}

// Beats what it can and takes the rest, and leads or throws in its first card, until the game is over or the
// condition holds with every card at rest.
bool beatUntil(Harness& harness, const std::function<bool()>& isThere) {
  const auto& table = tableOf<Table>(harness);
  const Cards& hand = table.seats().front().hand.getCards();
  for (harness.wait(1s); harness.overlay().empty(); harness.wait(1s)) {
    if (isThere()) return true;
    const Faces attacks = table.bout().unbeaten();
    // The first attack is read only when there is one; otherwise no card counts as a beater.
    const auto beater = std::ranges::find_if(
        hand, [&](Card* card) { return !attacks.empty() && beats(card->face, attacks[0], table.trump()); });
    // The order matters: a defence comes first, then the button that ends throwing in, and a card
    // is tapped when neither is offered.
    if (harness.find("beru_btn_") && beater != hand.end()) {
      dragCard(harness, **beater, table.cardOf(attacks[0]).position());
    } else if (harness.find("beru_btn_")) {
      harness.tapOn("beru_btn_");
    } else if (harness.find("dostatochno_btn_")) {
      harness.tapOn("dostatochno_btn_");
    } else if (!hand.empty()) {
      harness.tap(handleOf(*hand.front()));
      if (harness.find("bito_btn_")) harness.tapOn("bito_btn_");
    }
  }
  return false;
}

// Plays game after game from the main menu in the player's way, until the condition holds.
bool playGamesUntil(Harness& harness, const Variant& variant, bool (*player)(Harness&, const std::function<bool()>&),
                    const std::function<bool()>& isThere) {
  harness.global().saves.data().rated = true;
  for (int game = 0; game < 50; ++game) {
    // Entering a game costs a stake, so the balance is filled up each time and fifty games cannot
    // run out of coins.
    harness.global().saves.data().coins = 1'000'000;
    enterGame(harness, variant);
    if (player(harness, isThere)) return true;
    // The game ended before the condition held: leave its results for the main menu, where the
    // next one is entered. On success the table is left as it stands for the caller.
    harness.wait(fade_time.time);
    harness.tapOn("viyti_popup_drx_");
    harness.wait(fade_time.time);
  }
  return false;
}

TEST(DurakHand, StaysInReachWhenItIsVeryLarge) {
  for (const char* device : {"tablet", "phone-small", "phone-plus"}) {
    Harness harness({.device = device});
    harness.waitForMenu();
    enterGame(harness, allVariants().front());
    const Hand& hand = tableOf<Table>(harness).seats().front().hand;
    // Taking each attack makes the hand grow to 26 of the 36 cards. Success also means that the
    // take button is showing, which the lines below rely on.
    ASSERT_TRUE(hoardUntil(harness, [&] { return hand.size() >= 26; })) << device;

    const SeenItem button = *harness.find("beru_btn_");
    const Box screen{0, 0, harness.global().sW, harness.global().sH};
    for (const Card* card : tableOf<Table>(harness).seats().front().hand.getCards()) {
      // A point a little below the spot where the card is touched. It must be on the screen and
      // not under the take button, or the card could not be told or picked.
      const Point rank = handleOf(*card) + Point{0, 8};
      EXPECT_TRUE(screen.contains(rank)) << device << ' ' << card->face;
      EXPECT_FALSE(Box::around(button.centre, button.size).contains(rank)) << device << ' ' << card->face;
    }
  }
}

// Of a defence against the bout's only attack.
std::string outcomeOf(const Bout& bout, Face card) {
  // A transfer adds the card as a second attack, and a defence makes it the beater of the first.
  // If it did neither, it has gone back to the hand.
  if (bout.groups.size() == 2 && bout.groups.back().attack == card) return "transfers";
  return bout.groups.front().beater == card ? "beats" : "glides back";
}

// A defence reaches as far as the card itself is high, or 0.3 of that where a trump could also transfer; not
// as far as the shadow around it.
TEST(DurakDrops, ReachAsFarAsTheCardLooks) {
  struct Drop {
    bool mayTransfer;
    double heights;  // from the attack, straight up
    std::string outcome;
  };
  // Two pairs, each just inside and just outside a limit: 0.95 and 1.05 around a whole card
  // height, 0.25 and 0.35 around 0.3 of it.
  for (const Drop& drop : {Drop{false, 0.95, "beats"}, Drop{false, 1.05, "glides back"}, Drop{true, 0.25, "beats"},
                           Drop{true, 0.35, "transfers"}}) {
    const Variant variant{"durak",
                          {"2_igroka_popup_drx_", drop.mayTransfer ? "perevodnnoy_popup_" : "podkidnoy_popup_"}};
    Harness harness;
    harness.waitForMenu();
    const Card* card = nullptr;
    // One attack, and a card that beats it; in the transfer variant, a trump of the attack's value.
    const auto isThere = [&] {
      auto& table = tableOf<Table>(harness);
      const Bout& bout = table.bout();
      // Cleared at each call, as a card found for an earlier attack may no longer fit.
      card = nullptr;
      if (bout.groups.size() != 1 || bout.groups.front().beater) return false;
      const bool mayTransfer = table.canTransfer();
      for (const Card* own : table.seats().front().hand.getCards()) {
        const bool isTransferringTrump = own->face.lear == table.trump() && bout.transfers(own->face);
        // Where a transfer is possible the card must be able to do both, so that the distance
        // alone decides between them.
        if (beats(own->face, bout.groups.front().attack, table.trump()) && (!mayTransfer || isTransferringTrump)) {
          card = own;
        }
      }
      // Even in the variant with transfers one is not always possible, so the table itself is
      // asked and not the variant.
      return card && mayTransfer == drop.mayTransfer;
    };
    ASSERT_TRUE(playGamesUntil(harness, variant, hoardUntil, isThere)) << drop.heights;

    const Bout& bout = tableOf<Table>(harness).bout();
    // Read before the drag, since a transfer may move the attack to make room for a second one.
    const Point attack = tableOf<Table>(harness).cardOf(bout.groups.front().attack).position();
    dragCard(harness, *card, attack - Point{0, drop.heights * card->faceSize().height});
    EXPECT_EQ(outcomeOf(bout, card->face), drop.outcome) << drop.heights;
  }
}

// With four to six groups the table has two rows; the lower one comes near the user's fan.
TEST(DurakTable, KeepsItsRowsClearOfTheUsersFan) {
  for (const char* device : {"phone-small", "tablet"}) {
    Harness harness({.device = device});
    harness.waitForMenu();
    std::set<std::size_t> groupCounts;
    // Starts at the lowest value that could matter and keeps the worst seen. Below zero it is a
    // gap, above zero the cards overlap.
    double overlap = -harness.global().sH;  // of the lowest card on the table and the highest in the fan
    // The condition also does the measuring: it runs at each step of play and goes on until bouts
    // of four, five and six groups have been seen.
    const auto isDone = [&] {
      auto& table = tableOf<Table>(harness);
      // With an empty hand the fan's top stays at the bottom of the screen.
      double fanTop = harness.global().sH;
      for (const Card* card : table.seats().front().hand.getCards()) fanTop = std::min(fanTop, boxOf(*card).top);
      const auto reachDown = [&](Face face) { overlap = std::max(overlap, boxOf(table.cardOf(face)).bottom - fanTop); };
      for (const CardGroup& group : table.bout().groups) {
        reachDown(group.attack);
        if (group.beater) reachDown(*group.beater);
      }
      if (table.bout().groups.size() >= 4) groupCounts.insert(table.bout().groups.size());
      return groupCounts.size() == 3;
    };
    EXPECT_TRUE(playGamesUntil(harness, {"durak", {"4_igroka_popup_drx_", "podkidnoy_popup_"}}, beatUntil, isDone));
    EXPECT_LE(overlap, 0) << device;
  }
}

// The banner of the first turn shows while the cards are drawn for it, and a raised card may come near it.
TEST(DurakTable, KeepsTheFirstTurnBannerCentredAndClearOfTheCardsAndPlates) {
  for (const char* device : {"tablet", "phone", "phone-small", "phone-plus"}) {
    for (const char* locale : {"en", "ru"}) {
      for (const char* seats : {"2_igroka_popup_drx_", "3_igroka_popup_drx_", "4_igroka_popup_drx_"}) {
        SCOPED_TRACE(fmt::format("{} on {} in {}", seats, device, locale));
        Harness harness({.device = device, .locale = locale});
        harness.waitForMenu();
        enterGame(harness, {"durak", {seats, "podkidnoy_popup_"}});
        const auto& table = tableOf<Table>(harness);
        const Banner& banner = table.banner();
        // The banner waits for the deal, hence the long limit.
        ASSERT_TRUE(harness.waitUntil([&] { return banner.isVisible; }, 20s));

        // Looks every 100 ms for as long as the banner shows, which catches cards on their way. A
        // banner still there after 100 looks, 10 s, fails the test.
        for (int seen = 0; banner.isVisible; ++seen, harness.wait(100ms)) {
          ASSERT_LT(seen, 100);
          const Box box = banner.toScreen()(banner.bounds());
          ASSERT_NEAR(box.centre().x, harness.global().centerX, 1e-6);
          for (const Card* card : table.cards()) EXPECT_FALSE(overlap(box, boxOf(*card))) << card->face;
          for (const SeenItem& item : harness.look()) {
            if (item.frame.starts_with("name_board") || item.frame.starts_with("round_bg")) {
              EXPECT_FALSE(overlap(box, boxOf(item))) << item.frame;
            }
          }
          // Stops at the first bad moment, or the same overlap would be reported again at each
          // look and in the layouts that follow.
          if (testing::Test::HasFailure()) return;
        }
      }
    }
  }
}

class Durak : public testing::Test {
 protected:
  Durak() { harness.waitForMenu(); }

  void openPregame() {
    harness.tapOn("home_dur_");
    harness.wait(fade_time.time);
  }
  Coins& coins() { return harness.global().saves.data().coins; }

  Harness harness;
};

TEST_F(Durak, OnlyAVariantTakesTheStakeAndOnlyOnce) {
  // Exactly the stake for four seats, so that a single charge empties the purse.
  coins() = 100;
  openPregame();
  // Choosing the seats, going back and choosing them again must cost nothing; the stake is taken
  // with the variant below.
  harness.tapOn("4_igroka_popup_drx_");
  harness.tapOn("close_popup_");
  harness.tapOn("4_igroka_popup_drx_");
  EXPECT_EQ(coins(), 100);

  // The place is kept because the button may be gone after the first tap, while the next two must
  // still land there.
  const Point variant = harness.find("podkidnoy_popup_")->centre;
  for (int tap = 0; tap < 3; ++tap) harness.tap(variant);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(harness.overlay(), scene::kEnterName);
}

TEST_F(Durak, AShortBalanceLeadsBackToTheStakes) {
  // One coin short of the stake for four. The refusal closes onto the choice of seats with the
  // balance untouched.
  coins() = 99;
  openPregame();
  harness.tapOn("4_igroka_popup_drx_");
  EXPECT_EQ(harness.overlay(), scene::kNoCoinsDrx);
  harness.tapOn("close_popup_");
  EXPECT_EQ(harness.overlay(), scene::pregame("durak"));
  EXPECT_EQ(coins(), 99);
}

TEST_F(Durak, ARowWithoutAStakeDoesNothing) {
  // A copy, so the engine keeps its own folders; only the stakes are read again, from a folder
  // that has none.
  Ports withoutStakes = harness.engine().ports;
  withoutStakes.folders.resources = harness.folders().temporary;
  harness.global().drx_coins = Stakes(withoutStakes);
  openPregame();
  EXPECT_FALSE(harness.find("25"));
  // A missing stake must not count as a free game.
  harness.tapOn("2_igroka_popup_drx_");
  EXPECT_EQ(harness.overlay(), scene::pregame("durak"));
}

TEST_F(Durak, TheEndMessageAgreesWithTheResults) {
  harness.global().saves.data().rated = true;
  coins() = 1'000'000;
  std::set<std::string> messages;
  Random random;
  // Chance decides the results, so games are played until a win, a draw and a loss have each been
  // seen, with 2000 as the limit.
  for (int game = 0; game < 2000 && messages.size() < 3 && !HasFailure(); ++game) {
    playDrossiksGame(harness, scriptFor(allVariants().front()), random);
    const SeatResult& own = harness.global().res_data.front();
    const std::string message = own.winner ? "YOU'VE WON!" : own.ni4 ? "A DRAW!" : "YOU'VE LOST!";
    EXPECT_EQ(std::ranges::count(harness.look(), message, &SeenItem::text), 1);
    // The sound belongs to a loss alone and must be heard once.
    EXPECT_EQ(std::ranges::count(harness.sounds, "sounds/loose-2.mp3"), own.durak ? 1 : 0);
    messages.insert(message);
    harness.tapOn("viyti_popup_drx_");
    // Otherwise the next count would include the sounds of this game.
    harness.sounds.clear();
  }
  EXPECT_EQ(messages.size(), 3);
}

TEST_F(Durak, ARenameShowsOnThePlateAndARestartForfeitsTheStake) {
  enterGame(harness, allVariants().front());
  harness.tapOn("menu_pas_");
  harness.wait(fade_time.time);
  harness.tapOn("settings_icon_menu_popup_");
  harness.type("Анна");
  harness.tapOn("save_popup_drx_");
  // The plate puts a blank before the name.
  EXPECT_EQ(tableOf<Table>(harness).seats().front().plate.name(), " Анна");

  harness.tapOn("update_icon_menu_popup_");
  harness.tapOn("da_popup_");
  // Time enough for a new table to appear, if the restart opened one; it must stop at the choice
  // of seats instead.
  harness.wait(1min);
  EXPECT_EQ(harness.scene(), scene::kMainMenu);
  EXPECT_EQ(harness.overlay(), scene::pregame("durak"));
  // The stake paid on entering is not given back, and no second one is taken.
  EXPECT_EQ(coins(), 975);
}

}  // namespace
}  // namespace qd::durak
