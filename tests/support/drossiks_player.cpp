/*
 * Plays coin games to their end through simulated touches and checks the table as it goes. Each
 * turn of the main loop either clears an overlay or makes one touch, then waits and looks at the
 * hands and the script's own rules. The loop ends when the game's results are up, after which the
 * balance must have moved by stake and gain alone. Checks in the helpers only leave the helper, so
 * the callers ask for failures themselves and stop. Every game is seeded with its number.
 */
#include "support/drossiks_player.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace qd {
namespace {

// Measured on the harness's timeline, not in real time.
constexpr Duration kStalledAfter = 6h;
// Zero stands here twice, so two draws in seven follow up a touch without any pause.
constexpr std::array kWaits{0ms, 0ms, 20ms, 150ms, 400ms, 900ms, 2000ms};

// The list must not be empty, and the result refers into it, so the list has to outlive its use.
template <typename List>
const auto& anyOf(const List& list, Random& random) {
  return list[random.index(list.size())];
}

void touchAtRandom(Harness& harness, const DrossiksScript& script, Random& random) {
  const auto& table = tableOf<DrossiksTable>(harness);
  const Global& global = harness.global();
  const Cards& hand = table.seats().front().hand.getCards();
  const Card& anyCard = *anyOf(table.cards(), random);
  const Card& ownCard = hand.empty() ? anyCard : *anyOf(hand, random);
  Cards faceUp = table.cards();
  // Works on a copy of the card pointers and leaves the open cards outside the user's hand, which
  // are the likely targets for a card.
  std::erase_if(faceUp, [&](Card* card) { return !card->isOpen() || table.seats().front().hand.holds(*card); });

  // Out of 100 touches about 30 drag an own card to the centre, 35 drag one onto an open card, 10
  // tap one, 7 move any card at all, 2 tap anywhere, 2 hold a card and 14 go to the buttons.
  const int choice = random.between(1, 100);
  if (choice <= 30) {
    dragCard(harness, ownCard, global.centre());
  } else if (choice <= 65) {
    dragCard(harness, ownCard, (faceUp.empty() ? anyCard : *anyOf(faceUp, random)).position());
  } else if (choice <= 75) {
    harness.tap(handleOf(ownCard));
  } else if (choice <= 82) {
    dragCard(harness, anyCard, choice % 2 == 0 ? global.centre() : ownCard.position());
  } else if (choice <= 84) {
    harness.tap(Point{random.between(0, 100) * global.sW, random.between(0, 100) * global.sH} * 0.01);
  } else if (choice <= 86) {
    // The game goes on while a card is held.
    harness.touch(Phase::Began, handleOf(ownCard));
    harness.wait(anyOf(kWaits, random));
    // 85 drops the held card at the centre and 86 breaks the touch off, so both ways of letting go
    // occur.
    harness.touch(choice == 85 ? Phase::Ended : Phase::Cancelled, global.centre());
  } else {
    for (const std::string& button : script.tableButtons) {
      const std::optional<SeenItem> item = harness.find(button);
      // The place is looked up before the first tap, so a second tap goes to the same spot even if
      // the button has gone by then.
      for (int taps = item ? random.between(1, 2) : 0; taps > 0; --taps) harness.tap(item->centre);
    }
  }
}

void checkHands(Harness& harness) {
  std::set<const Card*> held;
  for (const Seat& seat : tableOf<DrossiksTable>(harness).seats()) {
    for (const Card* card : seat.hand.getCards()) ASSERT_TRUE(held.insert(card).second) << "a card is held twice";
  }
}

// Deals with whatever covers the table, and tells whether that is the game's results.
bool handleOverlay(Harness& harness, const DrossiksScript& script) {
  harness.wait(fade_time.time);
  if (harness.overlay() == scene::kMenuIngameDrx) {
    harness.tapOn("close_popup_");
    harness.wait(fade_time.time);
    return false;
  }
  // Nothing is pressed while a fade is running; the main loop simply calls again.
  if (harness.overlay().empty() || harness.engine().scenes.isFading()) return false;
  // Runs before the two kinds of results are told apart, so a round's results are checked as well.
  if (script.checkResults) script.checkResults(harness);
  if (harness.overlay() == scene::results(script.variant.game)) return true;
  harness.tapOn("next_roud_");
  harness.wait(fade_time.time);
  return false;
}

}  // namespace

void playDrossiksGame(Harness& harness, const DrossiksScript& script, Random& random) {
  Global& global = harness.global();
  const Coins before = global.saves.data().coins;
  enterGame(harness, script.variant);
  ASSERT_EQ(harness.scene(), scene::table(script.variant.game));
  ASSERT_EQ(global.saves.data().coins, before - global.game_cost);

  const Duration start = harness.engine().timeline.now();
  // The overlay is handled only when there is one, and only the game's own results end the loop.
  // Handling it always waits, so the stall limit is reached even if an overlay never goes away.
  while (harness.overlay().empty() || !handleOverlay(harness, script)) {
    ASSERT_LT(harness.engine().timeline.now() - start, kStalledAfter) << "the game has stalled";
    if (!harness.overlay().empty()) continue;
    if (script.move && random.between(0, 1) == 0) {
      script.move(harness, random);
    } else {
      touchAtRandom(harness, script, random);
    }
    // The first pass looks at the table right after the touch, the second after a random pause in
    // which the game has moved on.
    for (const Duration wait : {0ms, anyOf(kWaits, random)}) {
      harness.wait(wait);
      checkHands(harness);
      if (script.check && harness.overlay().empty()) script.check(harness);
    }
    if (testing::Test::HasFailure()) return;
  }

  harness.wait(10s);  // a second chain of steps would pay again
  // With 1000 coins, a stake of 50 and a reward of 100, for example, the balance must end at 1050.
  const Coins gain = script.gain ? script.gain(harness) : global.res_data.front().reward;
  ASSERT_EQ(global.saves.data().coins, before - global.game_cost + gain);
}

void playDrossiksGames(const DrossiksScript& script, int games) {
  constexpr std::array kDevices{"tablet", "phone", "phone-small", "phone-plus"};
  for (std::size_t batch = 0; batch < kDevices.size(); ++batch) {
    Harness harness({.device = kDevices.at(batch), .locale = batch % 2 == 0 ? "en" : "ru"});
    harness.global().saves.data().rated = true;
    harness.global().saves.addCoins(10'000'000);
    harness.waitForMenu();

    // Games are dealt out in steps of four: of ten games the tablet plays 0, 4 and 8, the phone 1,
    // 5 and 9. A game's number thus fixes both its device and its seed, and a failure can be
    // repeated.
    for (auto game = static_cast<int>(batch); game < games; game += static_cast<int>(kDevices.size())) {
      SCOPED_TRACE(fmt::format("game {} on {}", game, kDevices.at(batch)));
      Random random;
      random.seed(game);
      playDrossiksGame(harness, script, random);
      if (testing::Test::HasFailure()) return;
      harness.tapOn("viyti_popup_drx_");
      ASSERT_EQ(harness.scene(), scene::kMainMenu);
      harness.log.clear();
      harness.sounds.clear();
    }

    const Coins balance = harness.global().saves.data().coins;
    // The balance must come back from what was saved, not just from memory.
    harness.restart();
    EXPECT_EQ(harness.global().saves.data().coins, balance);
  }
}

}  // namespace qd
