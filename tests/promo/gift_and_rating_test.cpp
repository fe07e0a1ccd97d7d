// Notifications, the coin gift and the rate dialog, and that none of them strands the user.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/menu_harness.h"

namespace qd {
namespace {

using std::chrono::days;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Whatever its id says, this notification pays 250 coins: the tests below see a balance of 1000
// become 1250.
const Notification kGift{.custom = {{"n_id", "150_gold"}}};

// Gives the delays in schedule order, cut to whole days by the integer division. Each scheduled
// notification must carry an n_id, because at() throws without one.
std::vector<std::int64_t> daysUntil(const Harness& app, const std::string& id) {
  std::vector<std::int64_t> delays;
  for (const ScheduledNotification& entry : app.scheduled()) {
    if (entry.notification.custom.at("n_id") == id) delays.push_back(entry.delay / days(1));
  }
  return delays;
}

std::int64_t menuEntries(Harness& app) {
  return std::get<std::int64_t>(app.global().settings.getSetting("entering_menu"));
}

// A harness still on its splash screen schedules nothing. After that the balance decides: 0 brings
// only the gift, 30 brings gift and reminder, 50 only the reminder. The reminder's days vary, so
// they are matched against sets of days, while the gift's are fixed at 6 and 12.
TEST(Notifications, AreScheduledByTheBalanceAndOnlyWhileTheAppIsAway) {
  Harness splash;
  splash.suspend();
  EXPECT_THAT(splash.scheduled(), IsEmpty());

  MenuHarness app;
  for (const Coins balance : {0, 30, 50}) {
    app.record().coins = balance;
    app.suspend();
    EXPECT_EQ(daysUntil(app, "150_gold"),
              (balance < 50 ? std::vector<std::int64_t>{6, 12} : std::vector<std::int64_t>{}));
    if (balance > 0) {
      EXPECT_THAT(daysUntil(app, "just_play"), ElementsAre(testing::AnyOf(3, 4, 5, 6), testing::AnyOf(6, 8, 10, 12)));
    } else {
      EXPECT_THAT(daysUntil(app, "just_play"), IsEmpty());
    }
    // Coming back must clear the schedule, or the next balance would be judged with this one's
    // entries still in it.
    app.resume();
    EXPECT_THAT(app.scheduled(), IsEmpty());
  }
}

TEST(Notifications, TheGiftIsPaidOnceAtALaunchOrAResume) {
  for (const bool isLaunch : {true, false}) {
    MenuHarness app;
    // This empties the starting balance of 1000, so that leaving the app schedules the gift.
    // Thirteen days later both its days, 6 and 12, have passed, yet only one payment of 250 may
    // follow.
    app.global().saves.addCoins(-1000);
    app.suspend();
    isLaunch ? app.restartToMenu(days(13)) : app.resume(days(13));
    app.wait(100ms);
    EXPECT_TRUE(app.find("+250"));
    app.press("prodoljit_popup_");
    EXPECT_TRUE(app.find("250"));
    EXPECT_EQ(menuEntries(app), 1);
    // A further launch without a notification shows that the coins were saved and are not paid
    // again.
    app.restartToMenu();
    EXPECT_EQ(app.record().coins, 250);
  }
}

// The count is 1 once the harness shows the menu. An empty notification spares nothing, so the
// next entry makes it 2; the reminder spares one entry, and the one after that makes it 3.
TEST(Notifications, AReminderOnlySparesTheNextEntry) {
  MenuHarness app;
  app.engine().notify({});
  app.enterMenu();
  EXPECT_EQ(menuEntries(app), 2);
  app.engine().notify({.custom = {{"n_id", "just_play"}}});
  EXPECT_EQ(app.overlay(), "");
  app.enterMenu();
  app.enterMenu();
  EXPECT_EQ(menuEntries(app), 3);
  EXPECT_EQ(app.record().coins, 1000);
}

TEST(Interruptions, NeverReplaceTheOnlyWayOn) {
  using namespace scene;
  // Each trail is a chain of overlays shown one after another. The last one must still be on top
  // after the gift has arrived and the rate dialog has come due.
  const std::vector<std::vector<std::string>> kTrails{{kEnterName},
                                                      {kWinnerPas},
                                                      {kMenuIngame, kLooserPas},
                                                      {results("durak")},
                                                      {roundResults("bura"), kSettingsDrxConfirm},
                                                      {results("bura"), "src.games.bura.penalty"}};
  for (const auto& trail : kTrails) {
    MenuHarness app;
    app.global().show_rate_app = true;
    app.enterMenu();
    app.enterTable("bura");
    // No game is played here, so the results overlays get four default entries to show.
    app.global().res_data.resize(4);
    for (const std::string& overlay : trail) app.show(overlay);
    app.engine().notify(kGift);
    // One second is longer than the half second the rate dialog takes to appear, so an unwanted
    // dialog would be seen by now.
    app.wait(1s);
    EXPECT_EQ(app.overlay(), trail.back());
    EXPECT_EQ(app.record().coins, 1250);

    app.enterMenu();
    app.wait(500ms);
    EXPECT_EQ(app.overlay(), kRateApp) << "it has stayed due";
  }
}

TEST(Interruptions, OverARunningGameLeadBackToItsTable) {
  MenuHarness app;
  app.global().show_rate_app = true;
  app.enterMenu();
  app.global().prev_scene = scene::pregame("durak");
  app.enterTable("durak");
  app.wait(500ms);
  app.press("close_popup_");
  EXPECT_EQ(app.overlay(), "");

  // In the trail above, where it follows a round's results, this overlay has to stay. Here only
  // the table lies behind it, and a single close must lead back there.
  app.show(scene::kSettingsDrxConfirm);
  app.engine().notify(kGift);
  app.wait(100ms);
  app.press("close_popup_");
  EXPECT_EQ(app.overlay(), "");
  EXPECT_EQ(app.scene(), scene::table("durak"));
}

class RateDialog : public testing::Test {
 protected:
  // Opens the dialog afresh, taps the given stars in order and confirms. Positions are counted
  // back from the fifth star in steps of 1.15 star widths, so star 3 lies 2.3 widths to its left.
  // The fifth is looked up once, before the taps change the frames of the stars.
  void rate(std::initializer_list<int> taps) {
    app.show(scene::kRateApp);
    const SeenItem fifth = *app.find("star_ocenit_normal_popup_");
    for (const int star : taps) app.tap(fifth.centre - Point{(5 - star) * 1.15 * fifth.size.width, 0});
    app.tapOn("ocenit_popup_");
  }
  auto litStars() { return std::ranges::count(app.look(), "star_ocenit_active_popup_pad", &SeenItem::frame); }

  MenuHarness app;
};

// The entry that brings the dialog is not counted and leaves the pending notification flag alone,
// so both keep their turn for a later entry.
TEST_F(RateDialog, ComesHalfASecondAfterTheMenuAndInPlaceOfAllElse) {
  app.global().show_rate_app = app.global().needToHandleNotif = true;
  app.record().wins_pas_counter = 2;
  app.enterMenu();
  app.wait(499ms);
  EXPECT_EQ(app.overlay(), "");
  app.wait(1ms);
  EXPECT_EQ(app.overlay(), scene::kRateApp);
  EXPECT_THAT(app.savedRecord(), HasSubstr("wins_pas_counter=0,"));
  EXPECT_FALSE(app.global().show_rate_app);
  EXPECT_TRUE(app.global().needToHandleNotif);
  EXPECT_EQ(menuEntries(app), 1);
}

TEST_F(RateDialog, FourStarsLeadToTheStore) {
  // Confirming without a star makes no sound and keeps the dialog open.
  rate({});
  EXPECT_THAT(app.sounds, IsEmpty());
  EXPECT_TRUE(app.find("ocenit_popup_"));

  rate({4});
  EXPECT_EQ(litStars(), 4);
  app.press("da_conechno_popup_");
  EXPECT_THAT(app.links, ElementsAre(app.global().build.url_ios_en));
  EXPECT_THAT(app.savedRecord(), HasSubstr("rated=1,"));
  EXPECT_EQ(app.overlay(), "");
}

TEST_F(RateDialog, ThreeStarsLeadToAMailOrElseToTheMakersPage) {
  // The last tap counts: three stars stay lit out of the five lit first.
  rate({5, 3});
  EXPECT_EQ(litStars(), 3);
  app.press("feedback_");
  EXPECT_THAT(app.mails, ElementsAre(Mail{app.global().build.feedback_address, "Quellmars And Drossiks"}));

  app.canComposeMail = false;
  app.show(scene::kRateApp);
  app.press("obratnaya_svyaz_popup_");
  EXPECT_THAT(app.links, ElementsAre(app.global().build.makers_url));
  EXPECT_EQ(app.overlay(), "");
  EXPECT_FALSE(app.record().rated);
}

}  // namespace
}  // namespace qd
