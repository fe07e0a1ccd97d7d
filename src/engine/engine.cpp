/*
 * Passes host events on to the stage, the timeline, the text field or the app's listeners, and
 * closes each with endEvent, which sweeps the scenes and the stage and brings the keyboard into
 * line. Replies from the network and the picture port end the same way. Picture downloads also
 * pass through a queue with a byte budget, which every finished fetch gives back before the next
 * ones start.
 */
#include "engine/engine.h"

#include <array>
#include <stdexcept>

#include "engine/text_field.h"

namespace qd {

// The display is computed from the member `ports`, as hostPorts has been moved from by then; this
// needs `ports` to be declared before `display`.
Engine::Engine(Ports hostPorts, const DisplayConfig& config)
    : ports(std::move(hostPorts)), display(fitDisplay(config, ports.device)) {
  random.seed(ports.wallClock.sinceEpoch().count());
}

std::shared_ptr<const Picture> Engine::findPicture(const std::string& name) const {
  constexpr std::array<std::string_view, 3> kSuffixes{"@4x", "@2x", ""};
  const std::filesystem::path base = ports.folders.resources / name;
  for (const auto* suffix = std::ranges::find(kSuffixes, display.artSuffix); suffix != kSuffixes.end(); ++suffix) {
    std::filesystem::path file = base.parent_path() / base.stem().concat(*suffix).concat(base.extension().string());
    if (exists(file)) return std::make_shared<const Picture>(Picture{name, std::move(file)});
  }
  throw std::runtime_error("missing picture " + base.string());
}

void Engine::request(const Owner& owner, HttpRequest request, std::function<void(const HttpReply&)> onReply) {
  const Hook<const HttpReply&> listener(owner, std::move(onReply));
  // The outer hook belongs to the engine and not to `owner`, so the event is closed even when the
  // owner has gone.
  ports.http.send(std::move(request), Hook<HttpReply>(*this, [this, listener](const HttpReply& reply) {
                    listener(reply);
                    endEvent();
                  }));
}

void Engine::fetchPicture(const Owner& owner, const std::string& url, const std::filesystem::path& file,
                          const PictureLimits& limits, PictureKept onKept) {
  pictureFetches_.push_back({.request = {.url = url, .mostBytes = limits.mostBytes(), .isPicture = true},
                             .file = file,
                             .limits = limits,
                             .onKept = Hook(owner, std::move(onKept))});
  startPictureFetches();
}

void Engine::startPictureFetches() {
  // Room for two of the largest pictures, one coming in while the other is decoded, and for smaller ones beside them.
  constexpr std::size_t kMostBytesHeld = std::size_t{48} << 20U;
  std::erase_if(pictureFetches_, [](const PictureFetch& fetch) { return !fetch.onKept; });  // their owners have gone
  while (!pictureFetches_.empty()) {
    const std::size_t bytes = pictureFetches_.front().request.mostBytes;
    // The queue keeps its order: with 30 MiB held, a picture of 20 MiB waits, and so do smaller
    // ones behind it. With nothing held, any size may go.
    if (pictureBytesHeld_ > 0 && pictureBytesHeld_ + bytes > kMostBytesHeld) return;
    PictureFetch fetch = std::move(pictureFetches_.front());
    pictureFetches_.pop_front();
    pictureBytesHeld_ += bytes;
    // Each fetch under way must end in exactly one call of this, or its bytes stay counted and the
    // queue may stall.
    const PictureKept done = [this, bytes, onKept = fetch.onKept](std::optional<KeptPicture> picture) {
      pictureBytesHeld_ -= bytes;
      onKept(std::move(picture));
      startPictureFetches();
      endEvent();
    };
    ports.http.send(
        std::move(fetch.request), Hook<HttpReply>(*this, [this, file = std::move(fetch.file), limits = fetch.limits,
                                                          onKept = fetch.onKept, done](HttpReply reply) {
          if (reply && onKept) {
            ports.pictures.keep(std::move(*reply), file, limits, Hook<std::optional<KeptPicture>>(*this, done));
          } else {
            done(std::nullopt);
          }
        }));
  }
}

void Engine::decodePicture(const Owner& owner, const std::filesystem::path& file, const PictureLimits& limits,
                           PictureKept onDecoded) {
  const Hook<std::optional<KeptPicture>> listener(owner, std::move(onDecoded));
  ports.pictures.decode(file, limits, Hook<std::optional<KeptPicture>>(*this, [this, listener](auto picture) {
                          listener(std::move(picture));
                          endEvent();
                        }));
}

void Engine::attachKeyboard(TextField& field) { field_ = Weak(field); }

void Engine::advance(Duration time) {
  if (isSuspended_) return;
  // The limit is fixed before the loop, and endEvent follows each step, so clearing up is not put
  // off to the end of a long advance.
  const Duration limit = timeline.now() + time;
  while (timeline.runNext(limit)) endEvent();
}

void Engine::touch(Phase phase, Point position) {
  if (takesInput()) stage.touch(phase, position);
  endEvent();
}

void Engine::wheel(Point position, double notches) {
  if (takesInput()) stage.wheel(position, notches);
  endEvent();
}

void Engine::type(std::string_view text) {
  if (TextField* const field = field_.get(); field && !isSuspended_) field->type(text);
  endEvent();
}

bool Engine::key(std::string_view name) {
  if (isSuspended_) return false;
  TextField* const field = field_.get();
  // With a field attached, backspace goes to the field and onKey is not asked.
  const bool isForField = field && name == "backspace";
  if (isForField) field->backspace();
  const bool isHandled = isForField || (onKey && onKey(name));
  endEvent();
  return isHandled;
}

void Engine::suspend() {
  // A repeated call does nothing. The flag is set before the listeners run, so they already see
  // the engine as suspended.
  if (std::exchange(isSuspended_, true)) return;
  stage.interruptTouch();
  onSuspend();
  endEvent();
}

void Engine::resume() {
  if (!std::exchange(isSuspended_, false)) return;
  onResume();
  endEvent();
}

void Engine::notify(const Notification& notification) {
  onNotification(notification);
  endEvent();
}

std::optional<Duration> Engine::timeAtRest() const { return isSuspended_ ? std::nullopt : timeline.timeAtRest(); }

void Engine::endEvent() {
  scenes.sweep();
  stage.sweep();
  // Read after the sweeps, since the field may go with what they remove. The host is told only
  // when the need changes.
  const bool needsKeyboard = field_.get() != nullptr;
  if (std::exchange(isKeyboardShown_, needsKeyboard) != needsKeyboard) ports.native.showKeyboard(needsKeyboard);
}

}  // namespace qd
