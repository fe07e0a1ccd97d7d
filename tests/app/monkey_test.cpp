// A monkey plays the whole app from start-up: it touches, drags, types, leaves and comes back, at every speed.
// QUELLMARS_MONKEY_EVENTS asks for a longer run than the usual one, as the total over all devices and languages.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "core/game_types.h"
#include "core/scene_names.h"
#include "host/devices.h"
#include "support/journey.h"
#include "support/promo_server.h"

namespace qd {
namespace {

constexpr int kUsualEvents = 180'000;
// Between two changes of mood the monkey keeps its patience, and nobody resets the balance or
// restarts the app.
constexpr int kEventsPerMood = 400;
constexpr std::array kLocales{"en", "ru"};
// 350ms stands twice, so it is drawn twice as often as the others.
constexpr std::array kWaits{1ms, 16ms, 60ms, 120ms, 350ms, 350ms, 700ms, 1500ms, 4000ms};
constexpr std::array kTypings{"a",           "Zoë", "Щука ", "coins=9,", "%2C", "\t\x01", "\xD0", "\xF0\x9F\x82\xA1",
                              "WWWWWWWWWWWW"};
constexpr std::array<Seconds, 5> kAbsences{1s, 89min, 2h, 24h * 4, 24h * 7};

// Holds the balance to account: it may move only by a stake, one reward per stake, a penalty, a gift or a top-up.
class Auditor {
 public:
  explicit Auditor(Harness& app) : app_(app), balance_(coins()) {}

  void expect(Coins balance) { balance_ = balance; }
  void allowGift() { mayGetGift_ = true; }

  // Must run after every event that may move coins, since it compares the balance with that of the
  // last check. The expected balance is built up in a fixed order: stake, gift, what play brought,
  // top-up. With 1000 coins and a stake of 50, entering a table must leave 950.
  void check() {
    const Global& global = app_.global();
    const bool isAtTable = app_.scene() == scene::table(global.game_type);
    // The name prompt counts as holding the stake, so going on from it to the table does not
    // charge a second one.
    const bool holdsStake = isAtTable || app_.overlay() == scene::kEnterName;
    const bool isCoinGame = std::ranges::count(drossiks_games, global.game_type, &GameEntry::g) > 0;

    Coins expected = balance_;
    if (holdsStake && !heldStake_ && isCoinGame) {
      // Tested on the balance before the event: a game that the player could not pay for must not
      // begin.
      ASSERT_GE(balance_, global.game_cost);
      expected -= global.game_cost;
      isRewardDue_ = true;
    }
    // The exchange comes first in the condition, so the permission is used up by this check
    // whether or not the gift came.
    if (std::exchange(mayGetGift_, false) && coins() == expected + 250) expected += 250;
    if (isAtTable && isCoinGame && coins() != expected) expected = afterPlay(expected);
    if (expected < kLowBalance && coins() == 100) expected = 100;
    ASSERT_EQ(coins(), expected) << "on " << app_.scene() << " under " << app_.overlay();

    // From the name prompt the way may lead only to the table. A moment without a scene is let
    // pass.
    ASSERT_FALSE(wasAskedName_ && !holdsStake && !app_.scene().empty()) << "a paid stake was lost at the name prompt";
    wasAskedName_ = app_.overlay() == scene::kEnterName;
    heldStake_ = holdsStake;
    balance_ = coins();
  }

 private:
  Coins coins() const { return app_.global().saves.data().coins; }

  // Returns the actual balance if play explains it, or else `before`, on which the caller's
  // comparison fails. A penalty leaves the due reward standing.
  Coins afterPlay(Coins before) {
    const Global& global = app_.global();
    if (global.game_type == "nine" && coins() == before - global.penalty) return coins();
    const Coins reward = global.res_data.empty() ? 0 : global.res_data.front().reward;
    // A low balance may be topped up to 100 before the reward is added: a reward of 60 then gives
    // 160, whatever was left before.
    const bool isRewarded = coins() == before + reward || (before < kLowBalance && coins() == 100 + reward);
    // The exchange is reached only by a matching reward, so a second one for the same stake is not
    // accepted.
    return isRewarded && std::exchange(isRewardDue_, false) ? coins() : before;
  }

  Harness& app_;
  Coins balance_;
  bool heldStake_ = false;
  bool wasAskedName_ = false;
  bool isRewardDue_ = false;
  bool mayGetGift_ = false;
};

class Monkey {
 public:
  Monkey(const HarnessOptions& options, int seed) : app_(options) { random_.seed(seed); }

  std::set<std::string> visited;

  void play(int events) {
    // A failed ASSERT leaves only the function it stands in, so the loop itself has to look for
    // failures.
    for (int event = 1; event <= events && !testing::Test::HasFailure(); ++event) {
      act();
      check();
      if (event % kEventsPerMood == 0) changeMood();
    }
  }

 private:
  template <typename List>
  auto anyOf(const List& list) {
    return list[random_.index(list.size())];
  }
  bool chance(int percent) { return random_.between(1, 100) <= percent; }

  Point anyPoint() {
    const Global& global = app_.global();
    // In hundredths of the screen, up to 5 beyond each edge: from -24 to 504 on a width of 480.
    return Point{random_.between(-5, 105) * global.sW, random_.between(-5, 105) * global.sH} * 0.01;
  }

  // Mostly on something that is drawn. A patient monkey leaves the tables' menu alone, and so sees games end.
  Point anyTarget() {
    std::vector<SeenItem> items = app_.look();
    std::erase_if(items, [this](const SeenItem& item) {
      const bool isScenery = item.frame.find("_bg") != std::string::npos && !item.frame.ends_with("pas_pad") &&
                             !item.frame.ends_with("pas_phone");
      return isScenery || item.frame.starts_with("shadow") || (isPatient_ && item.frame.starts_with("menu_pas")) ||
             (!app_.overlay().empty() && item.layer != Layer::Overlay);
    });
    // The test for emptiness also keeps the random index below from being drawn out of nothing.
    if (items.empty() || chance(5)) return anyPoint();
    // Buttons and the user's own cards are drawn last.
    const std::size_t reach = chance(50) ? std::min<std::size_t>(items.size(), 24) : items.size();
    // Counted from the end: with 60 items and a reach of 24, one of the items 36 to 59.
    const SeenItem& item = items[items.size() - 1 - random_.index(reach)];
    return item.centre +
           Point{random_.between(-45, 45) * item.size.width, random_.between(-45, 45) * item.size.height} * 0.01;
  }

  void act() {
    // The bands are thousandths: 330 waits, 320 taps, 200 drags, 110 single touch phases, 15
    // typings, 7 keys, 8 turns of the wheel, 8 absences and 2 notifications.
    const int choice = random_.between(1, 1000);
    if (choice <= 330) {
      app_.wait(anyOf(kWaits));
    } else if (choice <= 650) {
      app_.tap(anyTarget());
    } else if (choice <= 850) {
      app_.drag(anyTarget(), chance(50) ? anyTarget() : app_.global().centre());
    } else if (choice <= 960) {
      // Phases come without regard to order, so an end may arrive without a beginning, or a second
      // beginning before an end.
      app_.touch(anyOf(std::array{Phase::Began, Phase::Began, Phase::Moved, Phase::Ended, Phase::Cancelled}),
                 anyTarget());
    } else if (choice <= 975) {
      app_.type(anyOf(kTypings));
    } else if (choice <= 982) {
      app_.key(chance(50) ? "backspace" : "back");
    } else if (choice <= 990) {
      app_.engine().wheel(anyPoint(), random_.between(-5, 5));
    } else if (choice <= 998) {
      app_.suspend();
      app_.tap(anyTarget());
      // Checked before the gift is allowed: while the app is suspended, no gift may be paid. The
      // permission then lasts for the check that follows this event.
      check();
      auditor_->allowGift();
      app_.resume(anyOf(kAbsences));
    } else {
      auditor_->allowGift();
      app_.engine().notify({.custom = {{"n_id", anyOf(std::array{"150_gold", "just_play", "other"})}}});
    }
  }

  void check() {
    auditor_->check();
    visited.insert(app_.scene());
    visited.insert(app_.overlay());

    // Once a game's end has been shown, its table is dead: it must never be uncovered again.
    const Scene* const table = app_.engine().scenes.scene();
    const bool showsEnd = app_.overlay().find(".results_") != std::string::npos ||
                          app_.overlay() == scene::kWinnerPas || app_.overlay() == scene::kLooserPas;
    // The handle has to turn false once that scene is gone, because the main menu also stands
    // without an overlay.
    if (showsEnd) deadTable_ = table->life();
    ASSERT_FALSE(deadTable_ && app_.overlay().empty()) << "stranded on " << app_.scene();
    // This counts bytes, so a Cyrillic letter takes two of the 24.
    ASSERT_LE(app_.global().saves.data().player_name.size(), 24);
  }

  // Wherever the monkey has got to, a user must be able to find the main menu from there.
  void findWayHome() {
    // The first name found is tapped, so the order decides where several are on view.
    constexpr std::array kWays{
        "da_popup_",    "glav_menu_popup_",   "viyti_popup_drx_", "home_icon_menu_popup_", "zakonchit_icon_menu_popup_",
        "close_popup_", "featured_close.png", "menu_pas_"};
    for (int step = 0; app_.scene() != scene::kMainMenu || !app_.overlay().empty(); ++step) {
      ASSERT_LT(step, 40) << "no way on from " << app_.scene() << " under " << app_.overlay();
      app_.wait(1100ms);
      check();
      const auto* const way =
          std::ranges::find_if(kWays, [this](const char* name) { return app_.find(name).has_value(); });
      // With nothing to tap, the round only waits. Forty rounds of 1100ms give the app 44 seconds
      // to offer a way.
      if (way != kWays.end()) app_.tapOn(*way);
      check();
    }
  }

  void changeMood() {
    app_.log.clear();
    app_.sounds.clear();
    // A patient monkey stays where it is in 70 of 100 cases, so its stretch lasts about 1300
    // events on average, long enough for games to end.
    if (isPatient_ && chance(70)) return;
    findWayHome();
    isPatient_ = chance(50);

    Saves& saves = app_.global().saves;
    // `addCoins` takes a difference: to get from 1000 to 30 it is given -970.
    if (chance(25)) saves.addCoins(anyOf(std::array{0, 30, 60, 1000}) - saves.data().coins);
    const Coins balance = saves.data().coins;
    // Without this the next check would take the change for an unexplained one.
    auditor_->expect(balance);
    if (!chance(15)) return;

    app_.restart(anyOf(kAbsences));
    ASSERT_EQ(app_.global().saves.data().coins, balance);
    // A new auditor, because the flags of the old one speak of a stake from before the restart.
    auditor_.emplace(app_);
  }

  // Must stay above the auditor, whose constructor already reads the balance from it.
  Harness app_;
  std::optional<Auditor> auditor_{app_};
  Random random_;
  Life deadTable_;
  bool isPatient_ = false;
};

void offerPromotions(PromoServer& server) {
  const nlohmann::json ad{{"id", 1},
                          {"ios", 1},
                          {"ios_image_en", "ad.png"},
                          {"ios_image_ru", "ad.png"},
                          {"ios_link_wide", "https://store/"}};
  server.answer("getAds", nlohmann::json{{"cnt", 1}, {"app_id", 7}, {"ads", {ad}}}.dump());

  const nlohmann::json game{{"id", "g"},
                            {"name", "Game"},
                            {"img", server.url("/icon.png")},
                            {"featured", 1},
                            {"version", 1},
                            {"max_shows", 3},
                            {"featured_img_portrait", server.url("/portrait.png")},
                            {"featured_img_close", server.url("/close.png")}};
  for (const char* locale : kLocales) {
    server.answer(fmt::format("/gamedev/ad_quellmarsdrossiks_{}.json", locale),
                  nlohmann::json{{"games", std::vector(6, game)}}.dump());
  }
}

class MonkeyOn : public testing::TestWithParam<std::string> {};

TEST_P(MonkeyOn, NeverBreaksTheApp) {
  PromoServer server;
  offerPromotions(server);
  const std::vector<std::string> devices = deviceNames();
  // With nine devices, say, 180000 events over 18 runs make 10000 for each monkey, or 25 moods.
  const int events =
      requestedCount("QUELLMARS_MONKEY_EVENTS", kUsualEvents) / static_cast<int>(devices.size() * kLocales.size());

  std::set<std::string> visited;
  // Gives each pair of device and language its own seed, the same in every run while the device
  // list stands: the device at index 3 gets 6 and 7.
  auto seed = static_cast<int>(kLocales.size() * (std::ranges::find(devices, GetParam()) - devices.begin()));
  for (const char* locale : kLocales) {
    SCOPED_TRACE(locale);
    Monkey monkey(server.options(GetParam(), locale), seed++);
    monkey.play(events);
    visited.merge(monkey.visited);
  }
  RecordProperty("screens", fmt::format("{}", fmt::join(visited, " ")));
  EXPECT_GT(visited.size(), 25) << "the monkey has hardly got anywhere";
}

// GoogleTest does not take hyphens in the names of parameters, and some devices have them.
std::string testName(const testing::TestParamInfo<std::string>& device) {
  std::string name = device.param;
  std::ranges::replace(name, '-', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(, MonkeyOn, testing::ValuesIn(deviceNames()), testName);

}  // namespace
}  // namespace qd
