// Buttons under the finger, and every shared screen's fit on every shape of display.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/menu_harness.h"

namespace qd {
namespace {

TEST(Buttons, DarkenWhileHeldAndActOnlyWhenReleased) {
  MenuHarness app;
  const Point place = app.find("home_our_game_")->centre;
  const auto looks = [&] { return std::ranges::count(app.look(), "home_our_game_pad", &SeenItem::frame); };
  app.touch(Phase::Began, place);
  EXPECT_EQ(looks(), 2);
  EXPECT_THAT(app.sounds, testing::IsEmpty());
  app.touch(Phase::Ended, place);
  EXPECT_EQ(looks(), 1);
  EXPECT_THAT(app.sounds, testing::ElementsAre(kClickSound));
}

TEST(Images, AFrameHasOneSizeAtEveryResolution) {
  for (const char* device : {"lowres", "tablet", "tablet-hd"}) {
    MenuHarness app({.device = device});
    EXPECT_NEAR(app.find("coin_pas_")->size.width, 2 * 29 * app.global().sH / 768, 1e-9) << device;
  }
}

// Boards, bands and pictures may reach beyond the screen; lettering and buttons may not.
void expectToFit(MenuHarness& app) {
  const Box screen{-0.5, -0.5, app.global().sW + 0.5, app.global().sH + 0.5};
  for (const SeenItem& item : app.look()) {
    const bool mayOverhang = !item.file.empty() || item.frame.starts_with("zatemnenie") ||
                             item.frame.starts_with("tab_line") || item.layer != Layer::Overlay;
    if (mayOverhang) continue;
    EXPECT_EQ(screen.united(Box::around(item.centre, item.size)), screen) << item.frame << item.text;
  }
}

TEST(SharedScreens, HaveAllTheirFramesAndFitEveryDisplay) {
  using namespace scene;
  for (const char* device : {"tablet", "phone", "phone-small", "phone-large", "phone-plus"}) {
    for (const char* locale : {"en", "ru"}) {
      MenuHarness app({.device = device, .locale = locale});
      for (const char* overlay : {kMenuIngame, kSettingsPas, kWinnerPas, kLooserPas, kMenuIngameDrx, kSettingsDrx,
                                  kSettingsDrxConfirm, kNoCoinsDrx, kEnterName, kRules, kNotifGold, kRateApp}) {
        SCOPED_TRACE(fmt::format("{} on {} in {}", overlay, device, locale));
        app.show(overlay);
        expectToFit(app);
        if (!app.find("padphone_")) continue;
        app.tapOn("padphone_");
        expectToFit(app);
      }
      EXPECT_THAT(app.log, testing::Each(testing::Not(testing::HasSubstr("no image"))));
    }
  }
}

}  // namespace
}  // namespace qd
