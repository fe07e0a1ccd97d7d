/*
 * Schedules local notifications by the balance and handles the ones that come in. A low balance
 * gets two gift notices and a balance above zero gets two reminders, so one that is low but not
 * zero gets all four. The id sent along with a notification is what onNotification() later reads
 * to tell a gift from a reminder.
 */
#include "promo/notifications_manager.h"

#include "core/scene_names.h"

namespace qd {
namespace {

using std::chrono::days;

constexpr const char* kIdKey = "n_id";
constexpr const char* kGiftId = "150_gold";
constexpr const char* kReminderId = "just_play";

constexpr days kGiftInterval{6};
constexpr int kFewestReminderDays = 3;
constexpr int kMostReminderDays = 6;

const std::string& drawReminderText(const Global& global) {
  const bool isForCoinGames = global.engine.random.between(1, 100) > 50;
  return isForCoinGames ? global.text.notification_manager_3 : global.text.notification_manager_2;
}

}  // namespace

NotificationsManager::NotificationsManager(Global& global)
    : global_(global), engine_(global.engine), reminderText_(drawReminderText(global)) {
  engine_.log("-=setting notifications=-");
  engine_.ports.notifications.registerForPush(global.build.push_project_number);
  engine_.onNotification = {engine_, [this](const Notification& notification) { onNotification(notification); }};
  cancelNotifications();
  engine_.timeline.after(engine_, 100ms, [this] { cancelNotifications(); });
}

void NotificationsManager::shedule() {
  // Without this, repeated calls would pile up notifications on top of those still waiting.
  cancelNotifications();
  const Coins balance = global_.saves.data().coins;
  if (balance < kLowBalance) {
    for (const int turn : {1, 2}) sheduleOne(turn * kGiftInterval, kGiftId, global_.text.notification_manager_1);
  }
  if (balance > 0) {
    for (const int turn : {1, 2}) {
      // The interval is drawn anew for each turn, so the first reminder comes after 3 to 6 days
      // and the second after 6 to 12. Draws of 6 and then 3 put both on day 6.
      const days interval{engine_.random.between(kFewestReminderDays, kMostReminderDays)};
      sheduleOne(turn * interval, kReminderId, reminderText_);
    }
  }
}

void NotificationsManager::cancelNotifications() const {
  engine_.log("notifications cancelled");
  engine_.ports.notifications.cancelAll();
}

void NotificationsManager::sheduleOne(Seconds delay, const std::string& id, const std::string& alert) const {
  engine_.ports.notifications.schedule(delay, {.alert = alert, .sound = "alarm.caf", .custom = {{kIdKey, id}}});
}

void NotificationsManager::onNotification(const Notification& notification) {
  if (notification.custom.empty()) return;
  // Reminders set this too, and runEntryStep() then passes over the featured game and the banner
  // count once.
  global_.needToHandleNotif = true;

  const auto id = notification.custom.find(kIdKey);
  if (id == notification.custom.end() || id->second != kGiftId) return;
  // The coins are credited before the overlay is tried, so they arrive even where it cannot open.
  global_.saves.addCoins(kGiftCoins);
  global_.updateCoins();
  if (engine_.scenes.canInterrupt()) engine_.scenes.showOverlay(scene::kNotifGold, fade_time);
}

}  // namespace qd
