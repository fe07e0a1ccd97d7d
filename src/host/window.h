// A window with its renderer, on the desktop or out of sight. The environment variable QUELLMARS_DRAWING, "gpu" or
// "processor", chooses how it draws; else a desktop window asks OpenGL whether a GPU draws it, and one out of sight
// draws on the processor. The answer can be remembered in a file: a start that finds it there draws that way at once,
// and asks again in the background for the next start. What asks holds none of the app's files and dies with it.
#pragma once

#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

#include "engine/ports.h"
#include "host/sdl_renderer.h"

namespace qd {

class Window {
 public:
  enum class Kind {
    Desktop,    // resizable, and made smaller if the screen has no room for it
    Offscreen,  // needs no display
  };

  // The size is that of the device, in landscape. Throws std::runtime_error when there is no display.
  Window(Kind kind, const DeviceInfo& device, TtfFonts& fonts, std::optional<Drawing> drawing = {},
         const std::filesystem::path& remembered = {});

  Drawing drawing() const { return renderer_.drawing(); }

  // The window appears with its first frame. Given the frame that it shows now, it may draw only what differs.
  void show(const DrawList& list, const DrawList* shown = nullptr);
  std::size_t framesShown() const { return framesShown_; }

  // Writes the frame as a PNG file instead. Throws std::runtime_error when it cannot.
  void capture(const DrawList& list, const std::filesystem::path& file);
  // What was drawn last, as RGB24.
  Surface readPixels() { return renderer_.readPixels(); }

  void takeShortcuts(bool isTaken) { renderer_.takeShortcuts(isTaken); }

  // As the user does, by its border.
  void resize(int width, int height) { SDL_SetWindowSize(window_.get(), width, height); }

  void setIcon(const std::filesystem::path& file);

  Size pixelSize() const { return renderer_.pixelSize(); }
  Duration refreshTime() const;

  // Waits until the display has news or the time is up. Tells whether it then fetched all that came.
  bool waitForEvents(Duration longest);

  // From a position as events report it to content units.
  Point toContent(int x, int y, Size content) const;

 private:
  // Asks OpenGL again while the app runs, for the next start to know. An answer that has not come by the time the
  // window closes is let go, and what was asking with it.
  class Reprobe {
   public:
    Reprobe() = default;
    Reprobe(const Reprobe&) = delete;
    Reprobe& operator=(const Reprobe&) = delete;
    ~Reprobe();
    void start(const std::filesystem::path& file);

   private:
    int stop_ = -1;  // closed to stop the waiter
    std::jthread waiter_;
  };

  // SDL makes SIGINT and SIGTERM a quit event on a desktop, and the event loop reads none before the first frame. Till
  // then they end the app at once, as they do before SDL starts, even while a display that never answers holds it up.
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
    void handOverStops();  // to SDL

    std::vector<const char*> setForDrivers;     // environment variables, until the window has opened
    std::vector<struct sigaction> stopsForSdl;  // until they are handed over
  };

  Reprobe reprobe_;  // first, so that it is stopped last
  Drawing drawing_;
  Video video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  int displaySocket_ = -1;
  SdlRenderer renderer_;
  std::size_t framesShown_ = 0;
};

}  // namespace qd
