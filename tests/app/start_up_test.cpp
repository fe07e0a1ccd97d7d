// Start-up on every device: the logical screen, the layout, the art and the way through the splash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/scene_names.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

struct Expected {
  const char* device;
  Size screen;
  const char* layout;
  const char* art;
  bool offersOtherLayout;
  // How much later the splash begins; the second test takes it off its times. In the table the
  // long delay goes with the @4x art.
  Duration splashDelay;
};

// The height of a phone's screen is fixed at 320 and the width follows the device: 320 * 800 / 480
// gives about 533.3. The layout does not follow from the kind of device alone, as phone-plus has
// the tablet's.
constexpr Expected kProfiles[]{
    {"tablet", {480, 360}, "pad", "@2x", false, 50ms},
    {"tablet-hd", {480, 360}, "pad", "@4x", false, 2250ms},
    {"phone", {568, 320}, "phone", "@2x", false, 50ms},
    {"phone-small", {480, 320}, "phone", "@2x", false, 50ms},
    {"phone-large", {568, 320}, "phone", "@2x", true, 50ms},
    {"phone-plus", {568, 320}, "pad", "@4x", true, 2250ms},
    {"android-phone", {320.0 * 800 / 480, 320}, "phone", "@2x", false, 50ms},
    {"android-tablet", {512, 320}, "pad", "@2x", false, 50ms},
    {"lowres", {512, 320}, "pad", "", true, 50ms},
};

TEST(StartUp, GivesEachDeviceItsScreenLayoutAndArt) {
  for (const Expected& expected : kProfiles) {
    SCOPED_TRACE(expected.device);
    Harness harness({.device = expected.device});
    const Global& global = harness.global();
    EXPECT_EQ((Size{global.sW, global.sH}), expected.screen);
    EXPECT_EQ(global.PadPhoneSuf, expected.layout);
    EXPECT_EQ(global.imgSuff, expected.art);
    EXPECT_EQ(global.showButton_change_template, expected.offersOtherLayout);
    // Only on Android may the app report the back key as handled.
    EXPECT_EQ(harness.key("back"), harness.engine().ports.device.platform == Platform::Android);
  }
}

TEST(StartUp, PlaysTheSplashThenTheLogoSceneThenTheMenuOnTime) {
  for (const Expected& expected : kProfiles) {
    SCOPED_TRACE(expected.device);
    Harness harness({.device = expected.device});
    // Runs the app on until the condition holds and gives the time since the splash began. The
    // calls share one harness, so they must stand in the order of the events. With a delay of
    // 2250ms, the menu's 8400 is 10650 on the app's clock.
    const auto timeOf = [&](const std::function<bool()>& condition) {
      EXPECT_TRUE(harness.waitUntil(condition));
      return (harness.engine().timeline.now() - expected.splashDelay).count();
    };
    EXPECT_EQ(timeOf([&] { return harness.find("textures/brindlow.png").has_value(); }), 0);
    // An exact list: by now the logo's sound must have been played once, and no other.
    EXPECT_THAT(harness.sounds, testing::ElementsAre("sounds/logo.mp3"));
    EXPECT_EQ(timeOf([&] { return harness.look().empty(); }), 5020);
    EXPECT_EQ(timeOf([&] { return harness.scene() == scene::kLogo; }), 5070);
    EXPECT_EQ(timeOf([&] { return harness.scene() == scene::kMainMenu; }), 8400);
  }
}

TEST(StartUp, NamesTheSettingsFileThatItCannotUse) {
  const TempFolder folder;
  // One file is there but cannot be parsed, the other does not exist. Either way the message must
  // carry the file's name.
  for (const auto& file : {folder.write("settings.json", "{not JSON"), folder.path() / "missing.json"}) {
    EXPECT_THAT([&] { Harness({.settings = file}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.filename().string())));
  }
}

}  // namespace
}  // namespace qd
