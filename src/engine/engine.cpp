#include "engine/engine.h"

#include <array>
#include <stdexcept>

#include "engine/text_field.h"

namespace qd {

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
  ports.http.send(std::move(request), Hook<HttpReply>(*this, [this, listener](const HttpReply& reply) {
                    listener(reply);
                    endEvent();
                  }));
}

void Engine::keepPicture(const Owner& owner, std::string content, const std::filesystem::path& file,
                         const PictureLimits& limits, PictureKept onKept) {
  ports.pictures.keep(std::move(content), file, limits, forOwner(owner, std::move(onKept)));
}

void Engine::decodePicture(const Owner& owner, const std::filesystem::path& file, const PictureLimits& limits,
                           PictureKept onDecoded) {
  ports.pictures.decode(file, limits, forOwner(owner, std::move(onDecoded)));
}

PictureKept Engine::forOwner(const Owner& owner, PictureKept onDone) {
  const Hook<std::optional<KeptPicture>> listener(owner, std::move(onDone));
  return Hook<std::optional<KeptPicture>>(*this, [this, listener](std::optional<KeptPicture> picture) {
    listener(std::move(picture));
    endEvent();
  });
}

void Engine::attachKeyboard(TextField& field) { field_ = Weak(field); }

void Engine::advance(Duration time) {
  if (isSuspended_) return;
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
  const bool isForField = field && name == "backspace";
  if (isForField) field->backspace();
  const bool isHandled = isForField || (onKey && onKey(name));
  endEvent();
  return isHandled;
}

void Engine::suspend() {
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
  const bool needsKeyboard = field_.get() != nullptr;
  if (std::exchange(isKeyboardShown_, needsKeyboard) != needsKeyboard) ports.native.showKeyboard(needsKeyboard);
}

}  // namespace qd
