// Feeds the engine with time and the window's events, draws when something has changed, and sleeps otherwise.
#pragma once

#include <chrono>

#include "engine/engine.h"
#include "host/curl_http.h"
#include "host/notification_store.h"
#include "host/picture_files.h"
#include "host/window.h"

namespace qd {

class EventLoop {
 public:
  EventLoop(Engine& engine, Window& window, CurlHttp& http, PictureFiles& pictures, NotificationStore& notifications)
      : engine_(engine), window_(window), http_(http), pictures_(pictures), notifications_(notifications) {}

  // Until the window is closed or the process is asked to end. The app is left suspended.
  void run();

 private:
  using Clock = std::chrono::steady_clock;

  bool drawIfChanged();
  // Answers whether the events that came meanwhile have been fetched from the display.
  bool sleep(bool hasDrawn);
  void advanceClock();
  void handle(const SDL_Event& event);
  void handleButton(const SDL_MouseButtonEvent& event);
  void handleKey(SDL_Keycode key);
  void handleWindow(const SDL_WindowEvent& event);
  Point toContent(int x, int y) const { return window_.toContent(x, y, engine_.display.size); }

  Engine& engine_;
  Window& window_;
  CurlHttp& http_;
  PictureFiles& pictures_;
  NotificationStore& notifications_;
  Clock::time_point clock_;  // the moment that the engine's clock stands at
  DrawList shown_;
  DrawList next_;
  Point pointer_;
  bool isPressed_ = false;
  bool isExposed_ = true;
  bool isOpen_ = true;
};

}  // namespace qd
