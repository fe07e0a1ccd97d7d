// Buttons under the finger, and every shared screen's fit on every shape of display.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/devices.h"
#include "support/menu_harness.h"
#include "ui/overlay_frame.h"

namespace qd {
namespace {

TEST(Buttons, DarkenWhileHeldAndActOnlyWhenReleased) {
  MenuHarness app;
  const Point place = app.find("home_our_game_")->centre;
  // A held button shows as a second item with its own frame, so the count is 2 between the two
  // touches and back to 1 after the release.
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
    // The width follows the screen's height alone: 58 when sH is 768, 29 when it is 384. The
    // tolerance covers rounding of doubles and no real difference between devices.
    EXPECT_NEAR(app.find("coin_pas_")->size.width, 2 * 29 * app.global().sH / 768, 1e-9) << device;
  }
}

Box boxOf(const SeenItem& item) { return Box::around(item.centre, item.size); }

// Shows each overlay on every device in both languages, and again with the notice of its layout switch, if it has one.
void onEveryDisplay(std::initializer_list<const char*> overlays, const std::function<void(MenuHarness&)>& expect) {
  for (const std::string& device : deviceNames()) {
    for (const char* locale : {"en", "ru"}) {
      // Each device and language gets a fresh harness, but the overlays of the list share it. An
      // overlay is therefore shown after whatever the ones before it, and their layout switch,
      // have left behind.
      MenuHarness app({.device = device, .locale = locale});
      for (const char* overlay : overlays) {
        SCOPED_TRACE(fmt::format("{} on {} in {}", overlay, device, locale));
        app.show(overlay);
        expect(app);
        if (!app.find("padphone_")) continue;
        app.tapOn("padphone_");
        expect(app);
      }
    }
  }
}

// Boards, bands and pictures may reach beyond the screen; lettering and buttons may not.
void expectToFit(MenuHarness& app) {
  // Half a unit of slack on each side absorbs rounding at the screen's edge.
  const Box screen{-0.5, -0.5, app.global().sW + 0.5, app.global().sH + 0.5};
  for (const SeenItem& item : app.look()) {
    const bool mayOverhang = !item.file.empty() || item.frame.starts_with("zatemnenie") ||
                             item.frame.starts_with("tab_line") || item.layer != Layer::Overlay;
    if (mayOverhang) continue;
    // The union stays equal to the screen only if the item lies wholly inside it. A label that
    // ends at sW + 2 widens the union and fails.
    EXPECT_EQ(screen.united(boxOf(item)), screen) << item.frame << item.text;
  }
  // An empty log passes too.
  EXPECT_THAT(app.log, testing::Each(testing::Not(testing::HasSubstr("no image"))));
}

TEST(SharedScreens, HaveAllTheirFramesAndFitEveryDisplay) {
  using namespace scene;
  onEveryDisplay({kMenuIngame, kSettingsPas, kWinnerPas, kLooserPas, kMenuIngameDrx, kSettingsDrx, kSettingsDrxConfirm,
                  kNoCoinsDrx, kEnterName, kRules, kNotifGold, kRateApp},
                 expectToFit);
}

// A clear gap, give or take what a sum of fractions loses.
constexpr double kClear = kClearGap - 1e-9;

// How far apart two boxes stand, across or down; less than nothing where they overlap.
double gapBetween(const Box& a, const Box& b) {
  // Of the four differences the largest counts. With a at 0 to 10 both ways and b at 14 to 20
  // across and 5 to 15 down, they are 4, -20, -5 and -15, so the gap is 4. Boxes that stand apart
  // both ways get the larger distance, not the diagonal.
  return std::max({b.left - a.right, a.left - b.right, b.top - a.bottom, a.top - b.bottom});
}

// The blinking caret: the one narrow fill that a text field draws.
std::optional<Box> caretOf(const MenuHarness& app) {
  for (const DrawItem& item : app.paint().items) {
    // The width is compared after conversion to the screen, so the limit of 2 holds for what is
    // seen, whatever scale the item is drawn at.
    const Box box = item.toScreen(item.box);
    if (std::holds_alternative<Fill>(item.content) && box.width() < 2) return box;
  }
  return std::nullopt;
}

TEST(NameFields, TheLongestNameLiesCentredOnItsPlateAndClearOfThePencil) {
  using namespace scene;
  for (const std::string& device : deviceNames()) {
    // Each Ж takes two bytes in UTF-8, so the twelve of them are as long in bytes as the 24 Ws.
    for (const auto& [locale, name] :
         {std::pair{"en", std::string(24, 'W')}, std::pair{"ru", std::string("ЖЖЖЖЖЖЖЖЖЖЖЖ")}}) {
      MenuHarness app({.device = device, .locale = locale});
      for (const char* overlay : {kEnterName, kSettingsDrx}) {
        SCOPED_TRACE(fmt::format("{} on {} in {}", overlay, device, locale));
        app.show(overlay);
        app.type(name);
        const std::optional<SeenItem> text = app.find(name);
        const std::optional<Box> caret = caretOf(app);
        // A failed ASSERT_TRUE leaves the whole test, so the empty optionals are not read below,
        // and the remaining devices are not tried either.
        ASSERT_TRUE(text && caret);
        const Box plate = boxOf(*app.find("bg_name_popup_drx_"));
        // The caret counts towards the clearance but not towards the centring below, which
        // measures the text alone.
        const Box typed = boxOf(*text).united(*caret);
        EXPECT_GE(typed.left - plate.left, kClear);
        EXPECT_GE(plate.right - typed.right, kClear);
        EXPECT_NEAR(boxOf(*text).centre().x, plate.centre().x, 0.01);
        EXPECT_NEAR(boxOf(*text).centre().y, plate.centre().y, 0.01);
        if (const std::optional<SeenItem> pencil = app.find("edit_name_popup_drx_")) {
          EXPECT_GE(gapBetween(typed, boxOf(*pencil)), kClear);
        }
      }
    }
  }
}

// The buttons along the bottom of both settings, and the notice that stands in for the layout switch.
TEST(SettingsRows, StandClearOfEachOther) {
  using namespace scene;
  const auto expectClear = [](MenuHarness& app) {
    const Box back = boxOf(*app.find("nazad_popup_pas_"));
    std::vector<SeenItem> row;
    for (const SeenItem& item : app.look()) {
      // An item is on the row if its centre lies between the top and bottom of the back button, so
      // taller and shorter neighbours count as well, and so does the back button itself.
      const bool isOnRow = item.centre.y > back.top && item.centre.y < back.bottom && item.layer == Layer::Overlay;
      if (isOnRow && item.file.empty() && !item.frame.starts_with("zatemnenie")) row.push_back(item);
    }
    for (auto one = row.begin(); one != row.end(); ++one) {
      for (auto other = std::next(one); other != row.end(); ++other) {
        const Box a = boxOf(*one);
        const Box b = boxOf(*other);
        const bool areLinesOfOneNotice = !one->text.empty() && !other->text.empty();
        // The union equals one of the boxes exactly when that box contains the other, as a button
        // contains its label. A partial overlap does not qualify and fails with a negative gap.
        const bool isLabelOnItsButton = a.united(b) == a || a.united(b) == b;
        if (areLinesOfOneNotice || isLabelOnItsButton) continue;
        EXPECT_GE(gapBetween(a, b), kClear) << one->frame << one->text << " and " << other->frame << other->text;
      }
    }
  };
  onEveryDisplay({kSettingsPas, kSettingsDrx}, expectClear);
}

TEST(Rules, TheScrollBarStandsClearOfTheCloseButton) {
  for (const std::string& device : deviceNames()) {
    MenuHarness app({.device = device});
    // The game is set before the overlay is shown, so the rules open with it already chosen.
    app.global().game_type = "kosynka";
    app.show(scene::kRules);
    const std::optional<SeenItem> bar = app.find("textures/scrollBar.png");
    ASSERT_TRUE(bar) << device;
    EXPECT_GE(gapBetween(boxOf(*bar), boxOf(*app.find("close_popup_"))), kClear) << device;
  }
}

}  // namespace
}  // namespace qd
