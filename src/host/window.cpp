#include "host/window.h"

#include <SDL_image.h>

#include "host/picture_files.h"

namespace qd {
namespace {

constexpr SDL_Point kSmallestSize{320, 240};
constexpr double kShareOfScreen = 0.9;  // for a window that has to shrink: its frame needs room too
constexpr int kUsualRefreshRate = 60;

SDL_Point fitOnScreen(SDL_Point size) {
  SDL_Rect screen{};
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0 || (size.x <= screen.w && size.y <= screen.h)) return size;
  const double scale = kShareOfScreen * std::min(1.0 * screen.w / size.x, 1.0 * screen.h / size.y);
  return {static_cast<int>(size.x * scale), static_cast<int>(size.y * scale)};
}

SDL_Window* createWindow(Window::Kind kind, const DeviceInfo& device) {
  SDL_Point size{device.pixelHeight, device.pixelWidth};
  if (kind == Window::Kind::Desktop) size = fitOnScreen(size);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // nothing needs a depth buffer, and software OpenGL is faster without
  const auto create = [&](Uint32 flags) {
    return SDL_CreateWindow(device.appName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  };
  SDL_Window* window = create(SDL_WINDOW_OPENGL);
  if (!window) window = create(0);
  if (!window) throwSdlError("cannot open a window");
  SDL_SetWindowMinimumSize(window, kSmallestSize.x, kSmallestSize.y);
  return window;
}

}  // namespace

Window::Video::Video(Kind kind) {
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    // Left to itself, SDL would fall back on a driver that shows nothing. The environment still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("no display");
  SDL_StopTextInput();
}

Window::Window(Kind kind, const DeviceInfo& device, TtfFonts& fonts)
    : video_(kind), window_(createWindow(kind, device)), renderer_(*window_, fonts) {}

void Window::show(const DrawList& list) {
  if (framesShown_++ == 0) SDL_ShowWindow(window_.get());
  renderer_.draw(list);
  renderer_.present();
}

void Window::capture(const DrawList& list, const std::filesystem::path& file) {
  renderer_.draw(list);
  if (IMG_SavePNG(renderer_.readPixels().get(), file.c_str()) != 0) throwSdlError("cannot write " + file.string());
}

void Window::setIcon(const std::filesystem::path& file) {
  if (const Surface icon = decodePicture(file)) SDL_SetWindowIcon(window_.get(), icon.get());
}

Duration Window::refreshTime() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return Duration(1s) / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

Point Window::toContent(int x, int y, Size content) const {
  int width = 0;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  const double pixelsPerPoint = pixelSize().width / width;
  return renderer_.letterBox(content).inverse({x * pixelsPerPoint, y * pixelsPerPoint});
}

}  // namespace qd
