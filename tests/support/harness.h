// Runs the real app with no window and on a virtual clock, and plays the user: it touches, types, waits and looks.
// Fonts, files and HTTP are real; what else the app asks of the device is recorded.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "host/notification_store.h"
#include "host/ttf_fonts.h"

namespace qd {

struct HarnessOptions {
  std::string device = "tablet";
  std::string locale = "en";
  std::optional<std::filesystem::path> dataDir;   // a fresh temporary folder by default
  std::optional<std::filesystem::path> settings;  // a JSON file whose keys replace those of the build settings
  Seconds epoch{1'700'000'000};
  bool echoLog = false;  // writes the log to standard error instead of keeping it
};

// An image or a text on the screen. Exactly one of `frame`, `file` and `text` is set.
struct SeenItem {
  Layer layer = Layer::Scene;
  std::string frame;
  std::string file;
  std::string text;
  Point centre;
  Size size;  // after all scaling, before rotation
  double rotation = 0;
  double alpha = 1;
  std::optional<Box> clip;  // on the screen: nothing of it is drawn outside
};

struct Mail {
  std::string to;
  std::string subject;

  friend bool operator==(const Mail&, const Mail&) = default;
};

class Harness {
 public:
  // Runs start-up; the splash has not yet begun.
  explicit Harness(HarnessOptions options = {});
  ~Harness();

  // What the app has asked of the device so far. A test may clear these.
  std::vector<std::string> sounds;
  std::vector<std::string> links;
  std::vector<Mail> mails;
  std::vector<std::string> log;
  bool isKeyboardShown = false;
  const std::vector<ScheduledNotification>& scheduled() const;

  // Cleared, it makes every mail window fail to open.
  bool canComposeMail = true;

  App& app() { return *app_; }
  Engine& engine() { return app_->engine; }
  Global& global() { return app_->global; }
  const Folders& folders() const;

  // Kills the app, and starts it again on the same folders after that much wall-clock time. To close it as a user
  // would, suspend it first.
  void restart(Seconds away = 0s);

  // Lets the requests under way finish, and then advances the clock.
  void wait(Duration time);
  // Waits no longer than it must, and tells whether the condition came true.
  bool waitUntil(const std::function<bool()>& condition, Duration limit = 60s);
  // Waits out the splash and the fade that follows it.
  void waitForMenu();

  // No time passes during any of these.
  void touch(Phase phase, Point position) { engine().touch(phase, position); }
  void tap(Point position);
  void drag(Point from, Point to);
  void type(std::string_view text) { engine().type(text); }
  bool key(std::string_view name) { return engine().key(name); }
  void suspend() { engine().suspend(); }

  // Brings a suspended app back after that much wall-clock time, and delivers a notification that has fallen due.
  void resume(Seconds away = 0s);

  // Bottom first.
  std::vector<SeenItem> look() const;
  // The topmost item with this frame, file or text. A frame name that ends in "_" is completed with the layout's word.
  // While an overlay is shown, only its items count.
  std::optional<SeenItem> find(std::string_view name) const;
  // Throws std::runtime_error when there is no such item.
  void tapOn(std::string_view name);

  // Empty while there is none.
  const std::string& scene() const { return app_->engine.scenes.sceneName(); }
  const std::string& overlay() const { return app_->engine.scenes.overlayName(); }

  // Writes a PNG file of the screen at the device's pixel size. Throws std::runtime_error when it cannot.
  void shot(const std::filesystem::path& file);
  // What the screen shows, as a renderer gets it.
  DrawList paint() const;
  // The fonts that the app's texts are measured with, and a renderer draws them with.
  TtfFonts& fonts();

 private:
  class Device;

  void start();

  HarnessOptions options_;
  std::unique_ptr<Device> device_;
  std::unique_ptr<App> app_;
};

}  // namespace qd
