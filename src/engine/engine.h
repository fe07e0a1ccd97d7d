// The engine as a whole: what the app works with, and the events that a host feeds it, one at a time.
#pragma once

#include <fmt/core.h>

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display.h"
#include "engine/ports.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "engine/timeline.h"

namespace qd {

class TextField;

// As an owner, the engine stands for the app: what belongs to it outlives every screen.
class Engine : public Owner {
 public:
  Engine(Ports hostPorts, const DisplayConfig& config);

  const Ports ports;
  const Display display;
  Random random;  // seeded once, from the wall clock at start
  Timeline timeline;
  Stage stage{display.size};
  Director scenes{stage, timeline};

  // The app's listeners. The key listener answers whether it handled the key.
  std::function<bool(std::string_view key)> onKey;
  Hook<> onSuspend;
  Hook<> onResume;
  Hook<const Notification&> onNotification;

  template <typename... Args>
  void log(fmt::format_string<Args...> format, Args&&... args) const {
    ports.log.write(fmt::format(format, std::forward<Args>(args)...));
  }

  // A picture among the resources, in the best resolution that it has up to the display's. Throws if it is missing.
  std::shared_ptr<const Picture> findPicture(const std::string& name) const;

  void request(const Owner& owner, HttpRequest request, std::function<void(const HttpReply&)> onReply);
  // Downloads a picture and does with it what Pictures::keep does, for an owner. Pictures wait their turn, so that
  // however many the services name, those under way, from their request until they are kept, may hold no more bytes
  // in all than a few of the largest; one that is larger still goes alone.
  void fetchPicture(const Owner& owner, const std::string& url, const std::filesystem::path& file,
                    const PictureLimits& limits, PictureKept onKept);
  // What Pictures::decode does, for an owner.
  void decodePicture(const Owner& owner, const std::filesystem::path& file, const PictureLimits& limits,
                     PictureKept onDecoded);

  // The field receives what is typed for as long as it exists.
  void attachKeyboard(TextField& field);

  // Events from the host. While the app is suspended it takes no input and its clock stands still.
  void advance(Duration time);
  void touch(Phase phase, Point position);
  void wheel(Point position, double notches);  // positive away from the user
  void type(std::string_view text);
  bool key(std::string_view name);  // such as "back" or "backspace"; tells whether the key was handled
  void suspend();
  void resume();
  void notify(const Notification& notification);

  bool isSuspended() const { return isSuspended_; }

  // How long the host may sleep unless an event comes; none is for ever.
  std::optional<Duration> timeAtRest() const;

 private:
  struct PictureFetch {
    HttpRequest request;
    std::filesystem::path file;
    PictureLimits limits;
    Hook<std::optional<KeptPicture>> onKept;
  };

  bool takesInput() const { return !isSuspended_ && !scenes.isFading(); }
  void endEvent();
  void startPictureFetches();

  Weak<TextField> field_;
  std::deque<PictureFetch> pictureFetches_;  // waiting for room
  std::size_t pictureBytesHeld_ = 0;         // at most, by the pictures under way
  bool isKeyboardShown_ = false;
  bool isSuspended_ = false;
};

}  // namespace qd
