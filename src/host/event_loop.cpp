#include "host/event_loop.h"

#include <thread>

namespace qd {
namespace {

constexpr Duration kNetworkPollTime = 20ms;
// A signal that comes just before the sleep does not end it, so no sleep is endless.
constexpr Duration kLongestSleep = 2s;

}  // namespace

void EventLoop::run() {
  drawIfChanged();
  engine_.log("[host] first frame shown");
  clock_ = Clock::now();
  while (isOpen_) {
    const bool isFetched = sleep(drawIfChanged());
    advanceClock();
    http_.poll();
    pictures_.poll();
    // Each look for new events asks the display again, and that costs more than the events.
    if (!isFetched) SDL_PumpEvents();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) handle(event);
  }
  engine_.suspend();
}

bool EventLoop::drawIfChanged() {
  if (engine_.isSuspended()) return false;
  engine_.stage.paint(next_);
  const bool isWhole = std::exchange(isExposed_, false);
  if (!isWhole && next_ == shown_) return false;
  std::swap(shown_, next_);
  window_.show(shown_, isWhole ? nullptr : &next_);
  next_.items.clear();  // lets go of the pictures that only the last frame had
  return true;
}

bool EventLoop::sleep(bool hasDrawn) {
  const Duration atRest = engine_.timeAtRest().value_or(kLongestSleep);
  // Not every display makes a frame wait for its turn, and a mouse reports far more often than frames are shown; so
  // after a frame, or while something moves, the next turn comes no sooner than the screen's next frame.
  const bool isPaced = hasDrawn || atRest == 0ms;
  const Clock::time_point nextFrame = clock_ + window_.refreshTime();
  Clock::time_point wakeUp =
      clock_ + std::min(atRest, http_.isBusy() || pictures_.isBusy() ? kNetworkPollTime : kLongestSleep);
  if (isPaced) wakeUp = std::max(wakeUp, nextFrame);

  // Woken by an event, the display has just been asked for all that came.
  const Duration left = std::chrono::ceil<Duration>(wakeUp - Clock::now());
  bool isFetched = left > 0ms && window_.waitForEvents(left);
  if (isPaced && Clock::now() < nextFrame) {
    std::this_thread::sleep_until(nextFrame);
    isFetched = false;
  }
  return isFetched;
}

void EventLoop::advanceClock() {
  const Duration elapsed = std::chrono::floor<Duration>(Clock::now() - clock_);
  clock_ += elapsed;
  engine_.advance(elapsed);
}

// SDL reports the first finger on a touch screen as the mouse with its left button.
void EventLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
    case SDL_MOUSEMOTION:
      pointer_ = toContent(event.motion.x, event.motion.y);
      if (isPressed_) engine_.touch(Phase::Moved, pointer_);
      break;
    case SDL_MOUSEWHEEL: engine_.wheel(pointer_, event.wheel.preciseY); break;
    case SDL_TEXTINPUT: engine_.type(event.text.text); break;
    case SDL_KEYDOWN: handleKey(event.key.keysym.sym); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_QUIT: isOpen_ = false; break;
    default: break;
  }
}

void EventLoop::handleButton(const SDL_MouseButtonEvent& event) {
  const bool isDown = event.state == SDL_PRESSED;
  if (event.button != SDL_BUTTON_LEFT || !(isDown || isPressed_)) return;
  isPressed_ = isDown;
  pointer_ = toContent(event.x, event.y);
  engine_.touch(isDown ? Phase::Began : Phase::Ended, pointer_);
}

void EventLoop::handleKey(SDL_Keycode key) {
  if (key == SDLK_BACKSPACE) engine_.key("backspace");
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) engine_.key("back");
}

void EventLoop::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      isPressed_ = false;
      engine_.suspend();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: notifications_.resume(engine_); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: isExposed_ = true; break;
    default: break;
  }
}

}  // namespace qd
