/*
 * Builds the app on ports held by a Device, and drives it by touches and by advancing its engine's
 * clock. The Device outlives each App, so folders, fonts and the clock's offset carry over a
 * restart, while start() renews the HTTP client and the notification store. Wall-clock time is
 * that offset plus the running engine's timeline. Painting yields one draw list: look() turns it
 * into readable items, find() picks one of them and tapOn() touches its centre, while shot() hands
 * the list to an offscreen window.
 */
#include "support/harness.h"

#include <stdexcept>

#include "core/scene_names.h"
#include "host/curl_http.h"
#include "host/devices.h"
#include "host/folders.h"
#include "host/picture_files.h"
#include "host/system_services.h"
#include "host/window.h"
#include "support/temp_folder.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace qd {
namespace {

constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";
constexpr Duration kMotionStep = 10ms;  // how often a condition is checked while something moves
constexpr int kDragSteps = 4;

class VirtualClock : public WallClock {
 public:
  explicit VirtualClock(Seconds epoch) : offset_(epoch) {}

  Seconds sinceEpoch() const override { return std::chrono::floor<Seconds>(now()); }

  // For the time in which the engine's clock stands still.
  void skip(Duration time) { offset_ += time; }

  // Goes on from the present moment with another run's clock, or with none.
  void follow(const Timeline* timeline) {
    // The sum is taken before the pointer changes, so the time run up so far moves into the
    // offset. With an offset of 100 s and a timeline at 5 s, follow(nullptr) leaves 105 s.
    offset_ = now();
    timeline_ = timeline;
  }

 private:
  Duration now() const { return offset_ + (timeline_ ? timeline_->now() : 0ms); }

  Duration offset_;
  const Timeline* timeline_ = nullptr;
};

// One object serves as three ports and keeps what they are asked in the harness's public fields,
// so the record outlasts the app that caused it.
class Recorder : public Log, public Audio, public Native {
 public:
  Recorder(Harness& harness, bool echoesLog) : harness_(harness), echoesLog_(echoesLog) {}

  void write(std::string_view line) override {
    if (echoesLog_) {
      ConsoleLog().write(line);
    } else {
      harness_.log.emplace_back(line);
    }
  }

  void load(const std::string& /*effect*/) override {}
  void play(const std::string& effect) override { harness_.sounds.push_back(effect); }
  void stream(const std::string& track) override { harness_.sounds.push_back(track); }

  void hideStatusBar() override {}
  void showKeyboard(bool shown) override { harness_.isKeyboardShown = shown; }
  void openLink(const std::string& url) override { harness_.links.push_back(url); }
  bool composeMail(const std::string& to, const std::string& subject) override {
    // A refused mail leaves no record.
    if (harness_.canComposeMail) harness_.mails.push_back({to, subject});
    return harness_.canComposeMail;
  }

 private:
  Harness& harness_;
  bool echoesLog_;
};

// Needs an item that is a text or a sprite: std::get throws std::bad_variant_access on a Fill,
// which is why look() sifts those out first.
SeenItem seen(const DrawItem& item) {
  SeenItem result{.layer = item.layer,
                  .centre = item.toScreen(item.box.centre()),
                  .size = {item.box.width() * item.toScreen.xScale(), item.box.height() * item.toScreen.yScale()},
                  .rotation = item.rotation,
                  .alpha = item.alpha,
                  .clip = item.clip};
  if (const auto* const block = std::get_if<std::shared_ptr<const TextBlock>>(&item.content)) {
    result.text = (*block)->text;
    return result;
  }
  const Sprite& sprite = *std::get<std::shared_ptr<const Sprite>>(item.content);
  result.frame = sprite.frame;
  if (sprite.frame.empty()) result.file = sprite.picture->name;
  return result;
}

}  // namespace

// What outlasts a run of the app.
class Harness::Device {
 public:
  Device(Harness& harness, const HarnessOptions& options)
      : info(describeDevice(options.device, options.locale, kDeviceId)),
        scratch(options.dataDir ? nullptr : std::make_unique<TempFolder>()),
        dataDir(scratch ? scratch->path() : options.dataDir),
        lock(dataDir),
        folders(makeFolders(dataDir)),
        clock(options.epoch),
        recorder(harness, options.echoLog) {}

  DeviceInfo info;
  // Fields are built in this order: the temporary folder must exist before dataDir takes its path,
  // and dataDir before the lock and the folders use it. Destruction runs backwards, so the lock
  // goes before the folder.
  std::unique_ptr<TempFolder> scratch;
  std::optional<std::filesystem::path> dataDir;
  FolderLock lock;  // as the app takes it
  Folders folders;
  VirtualClock clock;
  Recorder recorder;
  TtfFonts fonts;
  PictureFiles pictures;
  std::optional<CurlHttp> http;                    // made anew for each run
  std::optional<NotificationStore> notifications;  // likewise
  std::optional<Window> window;                    // made for the first shot
};

Harness::Harness(HarnessOptions options)
    : options_(std::move(options)), device_(std::make_unique<Device>(*this, options_)) {
  start();
}

// Device is complete only in this file, so the destructor must be defined here. The app is
// declared after device_ and thus destroyed first, while what its ports name still exists.
Harness::~Harness() = default;

const std::vector<ScheduledNotification>& Harness::scheduled() const { return device_->notifications->scheduled(); }

const Folders& Harness::folders() const { return device_->folders; }

// The previous app must be gone by now, since emplace() destroys the HTTP client and the store
// that it was given.
void Harness::start() {
  Device& device = *device_;
  CurlHttp& http = device.http.emplace();
  NotificationStore& notifications = device.notifications.emplace(device.folders, device.clock, device.recorder);
  const Ports ports{device.info,     device.folders, device.recorder, device.clock,   device.fonts, device.pictures,
                    device.recorder, http,           notifications,   device.recorder};
  app_ = std::make_unique<App>(ports, Launch{options_.settings, notifications.takeDue()});
  // The timeline belongs to the app's engine, so the clock can follow it only now. While the App
  // is under construction, the wall clock stands still at its offset.
  device.clock.follow(&engine().timeline);
}

void Harness::restart(Seconds away) {
  // The clock must let go of the timeline before reset() destroys it, or now() would read through
  // a dangling pointer.
  device_->clock.follow(nullptr);
  device_->clock.skip(away);
  app_.reset();
  // The keyboard goes with the app; sounds, links, mails and log are kept.
  isKeyboardShown = false;
  start();
}

void Harness::wait(Duration time) {
  // A reply may bring a picture, and a picture may lead to a request.
  while (device_->http->isBusy() || device_->pictures.isBusy()) {
    device_->http->finish();
    device_->pictures.finish();
  }
  // A running engine carries the wall clock along through its timeline, so skipping then as well
  // would count the time twice.
  if (engine().isSuspended()) device_->clock.skip(time);
  engine().advance(time);
}

bool Harness::waitUntil(const std::function<bool()>& condition, Duration limit) {
  while (!condition()) {
    // Asked after the condition, so one that comes true just as the limit runs out still counts,
    // and a limit of 0 ms still gets one look.
    if (limit <= 0ms) return false;
    // A rest of 0 ms means that something moves, and the step is then kMotionStep; no value at all
    // means that the whole remaining limit can pass in one step. With 25 ms left and constant
    // motion, the steps are 10, 10 and 5 ms. While requests or pictures are under way the step is
    // 0 ms, so wait() finishes them at no cost to the limit.
    const Duration atRest = engine().timeAtRest().value_or(limit);
    const Duration step = device_->http->isBusy() || device_->pictures.isBusy()
                              ? 0ms
                              : std::min(atRest == 0ms ? kMotionStep : atRest, limit);
    wait(step);
    limit -= step;
  }
  return true;
}

void Harness::waitForMenu() {
  if (!waitUntil([this] { return scene() == scene::kMainMenu && !engine().scenes.isFading(); })) {
    throw std::runtime_error("the main menu did not come");
  }
}

void Harness::tap(Point position) {
  touch(Phase::Began, position);
  touch(Phase::Ended, position);
}

void Harness::drag(Point from, Point to) {
  touch(Phase::Began, from);
  // With four steps this touches 1/4, 1/2 and 3/4 of the way. The last move below takes the end
  // point itself, so no rounding shifts it.
  for (int step = 1; step < kDragSteps; ++step) touch(Phase::Moved, from + (to - from) * (1.0 * step / kDragSteps));
  touch(Phase::Moved, to);
  touch(Phase::Ended, to);
}

void Harness::resume(Seconds away) {
  if (!engine().isSuspended()) return;
  // The clock moves first, so that what fell due while the app was away is already due when the
  // store resumes the engine.
  device_->clock.skip(away);
  device_->notifications->resume(engine());
}

DrawList Harness::paint() const {
  DrawList list;
  app_->engine.stage.paint(list);
  return list;
}

std::vector<SeenItem> Harness::look() const {
  std::vector<SeenItem> items;
  const DrawList list = paint();
  for (const DrawItem& item : list.items) {
    if (!std::holds_alternative<Fill>(item.content)) items.push_back(seen(item));
  }
  return items;
}

std::optional<SeenItem> Harness::find(std::string_view name) const {
  // An item leaves two of its three names empty, so an empty name would match everything.
  if (name.empty()) return std::nullopt;
  std::string frame(name);
  // Only frames are completed; files and texts are compared with the name as given.
  if (name.ends_with('_')) frame += app_->global.PadPhoneSuf;
  std::optional<SeenItem> topmost;
  for (const SeenItem& item : look()) {
    const bool counts = overlay().empty() || item.layer == Layer::Overlay;
    // Items come bottom first, so each later match replaces the earlier one and the loop must run
    // to its end.
    if (counts && (item.frame == frame || item.file == name || item.text == name)) topmost = item;
  }
  return topmost;
}

void Harness::tapOn(std::string_view name) {
  const std::optional<SeenItem> item = find(name);
  if (!item) throw std::runtime_error(fmt::format("no \"{}\" on {}", name, overlay().empty() ? scene() : overlay()));
  tap(item->centre);
}

TtfFonts& Harness::fonts() { return device_->fonts; }

void Harness::shot(const std::filesystem::path& file) {
#ifdef __SANITIZE_ADDRESS__
  const __lsan::ScopedDisabler notOurLeaks;  // the OpenGL driver never frees what it sets up for its first frame
#endif
  if (!device_->window) device_->window.emplace(Window::Kind::Offscreen, device_->info, device_->fonts);
  device_->window->capture(paint(), file);
}

}  // namespace qd
