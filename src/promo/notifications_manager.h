// The local notifications that call the user back while the app is away, and the coin gift that one of them brings.
#pragma once

#include <string>

#include "core/global.h"

namespace qd {

inline constexpr Coins kGiftCoins = 250;

class NotificationsManager {
 public:
  // Starts listening for notifications, and cancels those that an earlier run has left.
  explicit NotificationsManager(Global& global);

  // Replaces the schedule with what suits the balance.
  void shedule();
  void cancelNotifications() const;

 private:
  void sheduleOne(Seconds delay, const std::string& id, const std::string& alert) const;
  void onNotification(const Notification& notification);

  Global& global_;
  Engine& engine_;
  const std::string& reminderText_;  // one wording for the whole run
};

}  // namespace qd
