// The schedule of notifications, across suspends and restarts.
#include "host/notification_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/system_services.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

// Checks the notification schedule first with a clock set by hand and a temporary folder, then
// inside the whole engine. Each open() builds a new store on the same folder, clock and log, so a
// notification scheduled by one call reaches the next only through the file, as after a restart.
struct SetClock : WallClock {
  Seconds sinceEpoch() const override { return now; }
  Seconds now = 1000s;
};

class Schedule : public testing::Test {
 protected:
  NotificationStore open() { return {{.documents = folder.path()}, clock, log}; }

  TempFolder folder;
  SetClock clock;
  ConsoleLog log;
};

TEST_F(Schedule, OutlastsTheRunAndYieldsTheEarliestDueNotificationOnce) {
  open().schedule(200s, {.alert = "later"});
  open().schedule(100s, {.alert = "Подарок", .sound = "alarm.caf", .custom = {{"n_id", "gift"}}});
  clock.now += 99s;
  EXPECT_FALSE(open().takeDue());

  // The clock now stands at 1200, so both are due, at 1100 and 1200. The earlier one comes out
  // although it was scheduled second, and one stays.
  clock.now += 101s;
  const Notification first = open().takeDue().value();
  EXPECT_EQ(first.alert, "Подарок");
  EXPECT_EQ(first.custom.at("n_id"), "gift");
  EXPECT_EQ(open().scheduled().size(), 1);

  open().cancelAll();
  EXPECT_FALSE(open().takeDue());
}

TEST_F(Schedule, IsEmptyWhenItsFileIsDamaged) {
  for (const char* const content : {"", "[{\"alert\": 1}]", "7", "[{\"alert\": \"cut"}) {
    folder.write("notifications.json", content);
    EXPECT_TRUE(open().scheduled().empty()) << content;
  }
}

TEST_F(Schedule, DeliversAtResumeAlthoughTheAppThenCancelsEverything) {
  Harness harness;
  Engine& engine = harness.engine();
  std::vector<std::string> alerts;
  engine.onResume = {engine, [&] { engine.ports.notifications.cancelAll(); }};
  engine.onNotification = {engine, [&](const Notification& notification) { alerts.push_back(notification.alert); }};

  // The resume handler cancels everything, so an alert gets through only if it is taken before
  // that handler runs. After 59s it is a second short and is lost.
  for (const Seconds away : {59s, 60s}) {
    harness.suspend();
    engine.ports.notifications.schedule(60s, {.alert = fmt::format("after {}", away.count())});
    harness.resume(away);
  }
  EXPECT_THAT(alerts, testing::ElementsAre("after 60"));
}

}  // namespace
}  // namespace qd
