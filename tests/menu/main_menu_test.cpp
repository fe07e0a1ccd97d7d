// The main menu's buttons, the free-coin countdown and the rules overlay.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_types.h"
#include "support/menu_harness.h"

namespace qd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Drives the menu through MenuHarness: a test sets the record or the globals, presses pictures by
// name, moves time on with wait, and reads back what is on the screen, in the log or in the saved
// record. The countdown tests depend on counting seconds exactly, the rules tests on measuring the
// boxes of what is drawn.
constexpr const char* kPlayNow = "texturesen/playnow_pad.png";

TEST(MainMenu, EachGameOpensItsNewGameOverlay) {
  for (const char* device : {"tablet", "phone"}) {
    MenuHarness app({.device = device});
    for (const auto* games : {&quellmars_games, &drossiks_games}) {
      for (const GameEntry& game : *games) {
        // One entry is put in so that the check below can tell whether opening the game emptied
        // the list, which only the games of drossiks_games do.
        app.global().res_data.resize(1);
        app.press(game.texture);
        EXPECT_EQ(app.overlay(), scene::pregame(game.g));
        EXPECT_EQ(app.global().game_type, game.g);
        EXPECT_EQ(app.global().res_data.empty(), games == &drossiks_games);
        EXPECT_THAT(app.takeSounds(), ElementsAre(kClickSound, "sounds/menu-4.mp3"));
        app.engine().scenes.hideOverlay();
      }
    }
  }
}

TEST(FreeCoins, ALowBalanceShowsTheCountdownAndThePictureByTurns) {
  MenuHarness app;
  app.record().coins = 50;
  app.enterMenu();
  // A balance of 50 is the lowest that shows as a number. At 49 the countdown takes its place.
  app.wait(2s);
  EXPECT_TRUE(app.find("50"));

  app.record().coins = 49;
  // One entry for each second. The clock runs on beneath the picture, so 89:54, 89:53 and 89:52
  // are never seen and 89:51 follows.
  for (const char* shown :
       {"90:00", "89:59", "89:58", "89:57", "89:56", "89:55", kPlayNow, kPlayNow, kPlayNow, "89:51"}) {
    app.wait(1s);
    EXPECT_TRUE(app.find(shown)) << shown;
    EXPECT_FALSE(app.find("50"));
  }
}

TEST(FreeCoins, TheTurnsGoOnAfterTheClockHasJumped) {
  MenuHarness app;
  app.record().coins = 0;
  // Ten minutes fall within the ninety of the countdown, while two hours pass its end, after which
  // it starts again from 90:00.
  for (const Seconds away : {Seconds(10min), Seconds(2h)}) {
    ASSERT_TRUE(app.waitUntil([&] { return app.find(kPlayNow).has_value(); }, 10s));
    app.suspend();
    app.resume(away);
    app.wait(1s);
    EXPECT_FALSE(app.find(kPlayNow));
  }
  EXPECT_TRUE(app.find("90:00")) << "a missed deadline pays nothing";
}

TEST(FreeCoins, TheTopUpComesOnAnyScreen) {
  for (const bool atTable : {false, true}) {
    MenuHarness app;
    app.record().coins = 30;
    if (atTable) app.enterTable("durak");
    app.wait(90min);
    // The first tick shows 90:00 a second after the balance is low, so the end comes one second
    // after the ninety minutes.
    EXPECT_EQ(app.record().coins, 30);
    app.wait(1s);
    EXPECT_THAT(app.savedRecord(), testing::AllOf(HasSubstr("coins=100,"), HasSubstr("NextCoinsTime=-1,")));
    EXPECT_THAT(app.sounds, testing::Contains("sounds/purchase.mp3").Times(1));
    EXPECT_EQ(app.find("100").has_value(), !atTable);
  }
}

TEST(FreeCoins, OneTickRunsHoweverOftenAGameIsLeft) {
  MenuHarness app;
  app.record().coins = 0;
  for (int quit = 0; quit < 3; ++quit) {
    app.enterTable("durak");
    app.show(scene::kSettingsDrxConfirm);
    app.press("da_popup_");
    app.enterMenu();
    app.log.clear();
    app.wait(5s);
    // Each tick leaves one such line in the log. A tick left running by an earlier visit to the
    // menu would double the count.
    EXPECT_EQ(std::ranges::count(app.log, "--"), 5);
  }
}

TEST(RulesOverlay, ScrollsFromTheFirstHeadingToTheLastLine) {
  MenuHarness app;
  app.enterTable("bura");
  app.show(scene::kRules);
  const std::vector<RulesSection>& sections = app.global().rules.at("bura");
  // The text must be among the items found, since the result of find is used unchecked.
  const auto boxOf = [&](const std::string& text) { return Box::around(app.find(text)->centre, app.find(text)->size); };
  const SeenItem band = *app.find("zatemnenie_bg_middle_popup_");
  const Box area = Box::around(band.centre, band.size);
  EXPECT_NEAR(boxOf(sections[0].header).top, area.top + 0.05 * area.width() - 3, 1e-6);
  EXPECT_NEAR(boxOf(sections[0].text).top, boxOf(sections[0].header).bottom + 4.5, 1e-6);

  // Each drag moves up by 180, and twenty are meant to reach the end whatever the length of the
  // rules. The wait lets the scrolling settle before the last line is measured.
  for (int drag = 0; drag < 20; ++drag) app.drag(band.centre + Point{0, 90}, band.centre - Point{0, 90});
  app.wait(1s);
  EXPECT_NEAR(boxOf(sections.back().text).bottom, area.bottom - 3 - boxOf(sections[0].header).height(), 1e-6);
}

// On the narrowest phones the board is wider than the screen.
TEST(RulesOverlay, KeepsTheTabletsMarginsWithinTheScreen) {
  for (const char* device : {"tablet", "phone-small"}) {
    SCOPED_TRACE(device);
    MenuHarness app({.device = device});
    app.global().game_type = "kosynka";
    app.show(scene::kRules);
    const SeenItem band = *app.find("zatemnenie_bg_middle_popup_");
    // The margins are shares of the visible width. With a board of 400 on a screen of 320, the
    // heading would start 32 from the screen's left edge and the scroll bar would end at 304.
    const double seen = std::min(band.size.width, app.global().sW);
    const double left = app.global().centerX - seen / 2;

    const SeenItem heading = *app.find(app.global().rules.at("kosynka").front().header);
    EXPECT_NEAR(heading.centre.x - heading.size.width / 2, left + 0.1 * seen, 1e-6);
    const SeenItem bar = *app.find("textures/scrollBar.png");
    EXPECT_NEAR(bar.centre.x + bar.size.width / 2, left + 0.95 * seen, 1e-6);
  }
}

TEST(RulesOverlay, IsEmptyForAGameWithoutRulesAndStillCloses) {
  MenuHarness app;
  app.global().rules.erase("yukon");
  app.press("home_yuk_");
  app.press("pravila_igri_popup_drx_");
  for (const SeenItem& item : app.look()) EXPECT_TRUE(item.layer != Layer::Overlay || item.text.empty()) << item.text;
  app.press("nazad_popup_pas_");
  EXPECT_EQ(app.overlay(), scene::pregame("yukon"));
}

}  // namespace
}  // namespace qd
