// The schedule of local notifications, kept in a file. A desktop shows none while the app is away, so the earliest one
// that has fallen due is delivered when the app comes back.
#pragma once

#include <optional>
#include <vector>

#include "engine/engine.h"

namespace qd {

struct ScheduledNotification {
  Notification notification;
  Seconds delay{};  // as it was asked for
  Seconds due{};    // on the wall clock
};

class NotificationStore : public Notifications {
 public:
  // A file that is missing or damaged is an empty schedule.
  NotificationStore(const Folders& folders, const WallClock& clock, Log& log);

  void schedule(Seconds delay, const Notification& notification) override;
  void cancelAll() override;
  void registerForPush(const std::string& /*projectNumber*/) override {}

  const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }

  // Takes the earliest notification that has fallen due off the schedule.
  std::optional<Notification> takeDue();

  // Brings the app back from the background, and then hands it the notification that is due.
  void resume(Engine& engine);

 private:
  void save();

  std::filesystem::path file_;
  const WallClock& clock_;
  Log& log_;
  std::vector<ScheduledNotification> scheduled_;
};

}  // namespace qd
