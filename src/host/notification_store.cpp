/*
 * Keeps the pending notifications in a list in memory and mirrors them in a JSON file. The
 * constructor reads the file once; after that, every change to the list rewrites it whole. Due
 * times are set and compared on the same wall clock, so they still hold after a restart.
 */
#include "host/notification_store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace qd {
namespace {

using Json = nlohmann::json;

Json toJson(const ScheduledNotification& entry) {
  const Notification& notification = entry.notification;
  return {{"alert", notification.alert},   {"badge", notification.badge},  {"sound", notification.sound},
          {"custom", notification.custom}, {"delay", entry.delay.count()}, {"due", entry.due.count()}};
}

ScheduledNotification fromJson(const Json& entry) {
  // A missing key or a wrong type throws a Json::exception, which the constructor catches.
  return {.notification = {.alert = entry.at("alert"),
                           .badge = entry.at("badge"),
                           .sound = entry.at("sound"),
                           .custom = entry.at("custom")},
          .delay = Seconds(entry.at("delay").get<Seconds::rep>()),
          .due = Seconds(entry.at("due").get<Seconds::rep>())};
}

}  // namespace

NotificationStore::NotificationStore(const Folders& folders, const WallClock& clock, Log& log)
    : file_(folders.documents / "notifications.json"), clock_(clock), log_(log) {
  const std::optional<std::string> text = readFile(file_);
  if (!text) return;
  try {
    for (const Json& entry : Json::parse(*text)) scheduled_.push_back(fromJson(entry));
  } catch (const Json::exception&) {
    // Drops the entries read before the bad one too, so a schedule loads whole or not at all.
    scheduled_.clear();
    log_.write("[ERROR]:damaged schedule " + file_.string());
  }
}

void NotificationStore::schedule(Seconds delay, const Notification& notification) {
  // At 1000 on the clock, a delay of 60 gives a due time of 1060.
  scheduled_.push_back({notification, delay, clock_.sinceEpoch() + delay});
  save();
}

void NotificationStore::cancelAll() {
  if (scheduled_.empty()) return;
  scheduled_.clear();
  save();
}

std::optional<Notification> NotificationStore::takeDue() {
  const auto earliest = std::ranges::min_element(scheduled_, {}, &ScheduledNotification::due);
  // An entry due this very second counts; among equal times the one scheduled first wins.
  if (earliest == scheduled_.end() || earliest->due > clock_.sinceEpoch()) return std::nullopt;
  Notification notification = std::move(earliest->notification);
  scheduled_.erase(earliest);
  save();
  return notification;
}

void NotificationStore::resume(Engine& engine) {
  if (!engine.isSuspended()) return;
  // Taken first, because the app cancels its notifications when it resumes.
  const std::optional<Notification> due = takeDue();
  engine.resume();
  // Others that are due stay scheduled for a later resume, unless the app cancels them.
  if (due) engine.notify(*due);
}

void NotificationStore::save() {
  Json list = Json::array();
  for (const ScheduledNotification& entry : scheduled_) list.push_back(toJson(entry));
  // Text that is not valid UTF-8 would make dump throw; here the bad bytes are replaced.
  const std::string text = list.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (std::error_code reason; !writeFileAtomically(file_, text, reason)) {
    log_.write("[ERROR]:cannot write " + file_.string() + ": " + reason.message());
  }
}

}  // namespace qd
