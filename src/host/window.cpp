#include "host/window.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "engine/files.h"
#include "host/display_socket.h"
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

constexpr int kProbeTime = 5000;  // in milliseconds

// Left to itself, SDL would fall back on a driver that shows nothing. The environment still overrides this.
void chooseDesktopDriver() { SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11"); }

// The name that OpenGL gives its renderer, or nothing. Run in a child process, which exits with it.
[[noreturn]] void reportOpenGl(int out) {
  chooseDesktopDriver();
  SDL_Window* const window = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0
                                 ? SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)
                                 : nullptr;
  using GetString = const GLubyte* (*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (window && SDL_GL_CreateContext(window) && getString) {
    if (const GLubyte* const name = getString(GL_RENDERER)) {
      const std::string_view text(reinterpret_cast<const char*>(name));
      if (write(out, text.data(), text.size()) < 0) _exit(1);
    }
  }
  _exit(0);
}

// Asked of a child process, so that no OpenGL stays loaded in this one when it is drawn on the processor after all.
std::string openGlRenderer() {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    reportOpenGl(ends[1]);
  }
  close(ends[1]);
  std::string name;
  pollfd answer{.fd = ends[0], .events = POLLIN};
  std::array<char, 256> part{};
  while (child > 0 && poll(&answer, 1, kProbeTime) > 0) {
    const ssize_t size = read(ends[0], part.data(), part.size());
    if (size <= 0) break;
    name.append(part.data(), static_cast<std::size_t>(size));
  }
  close(ends[0]);
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  return name;
}

Drawing probeDrawing() {
  const std::string renderer = openGlRenderer();
  const bool isSoftware = renderer.empty() || renderer.find("llvmpipe") != std::string::npos ||
                          renderer.find("softpipe") != std::string::npos ||
                          renderer.find("Software Rasterizer") != std::string::npos;
  return isSoftware ? Drawing::Processor : Drawing::Gpu;
}

constexpr std::string_view kGpuWord = "gpu";
constexpr std::string_view kProcessorWord = "processor";

bool remember(const std::filesystem::path& file, Drawing drawing) {
  return writeFileAtomically(file, drawing == Drawing::Gpu ? kGpuWord : kProcessorWord);
}

// Asks again in a process of its own that outlives nobody's wait, for the next start to know. It lets go of every file
// that it was given, the data folder's lock among them.
void rememberInTheBackground(const std::filesystem::path& file) {
  const pid_t child = fork();
  if (child == 0) {
    if (fork() == 0) {
      close_range(STDERR_FILENO + 1, ~0U, 0);
      _exit(remember(file, probeDrawing()) ? 0 : 1);
    }
    _exit(0);
  }
  if (child > 0) waitpid(child, nullptr, 0);
}

Drawing chooseDrawing(Window::Kind kind, std::optional<Drawing> drawing, const std::filesystem::path& remembered) {
  if (drawing) return *drawing;
  const std::string_view asked = SDL_getenv("QUELLMARS_DRAWING") ? SDL_getenv("QUELLMARS_DRAWING") : "";
  if (asked == kGpuWord) return Drawing::Gpu;
  if (asked == kProcessorWord || kind == Window::Kind::Offscreen) return Drawing::Processor;
  if (remembered.empty()) return probeDrawing();
  // Either way draws the same pixels, so an answer that has gone stale costs only one start some speed.
  const std::optional<std::string> earlier = readFile(remembered);
  if (earlier == kGpuWord || earlier == kProcessorWord) {
    rememberInTheBackground(remembered);
    return earlier == kGpuWord ? Drawing::Gpu : Drawing::Processor;
  }
  const Drawing now = probeDrawing();
  static_cast<void>(remember(remembered, now));  // if it cannot be kept, the next start asks again
  return now;
}

SDL_Window* createWindow(Window::Kind kind, const DeviceInfo& device, Drawing drawing) {
  SDL_Point size{device.pixelHeight, device.pixelWidth};
  if (kind == Window::Kind::Desktop) size = fitOnScreen(size);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // nothing needs a depth buffer, and software OpenGL is faster without
  const auto create = [&](Uint32 flags) {
    return SDL_CreateWindow(device.appName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  };
  SDL_Window* window = drawing == Drawing::Gpu ? create(SDL_WINDOW_OPENGL) : nullptr;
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
    chooseDesktopDriver();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throwSdlError("no display");
  SDL_StopTextInput();
}

Window::Window(Kind kind, const DeviceInfo& device, TtfFonts& fonts, std::optional<Drawing> drawing,
               const std::filesystem::path& remembered)
    : drawing_(chooseDrawing(kind, drawing, remembered)),
      video_(kind),
      window_(createWindow(kind, device, drawing_)),
      displaySocket_(displaySocket(*window_)),
      renderer_(*window_, fonts, drawing_) {}

void Window::show(const DrawList& list, const DrawList* shown) {
  if (framesShown_++ == 0) SDL_ShowWindow(window_.get());
  if (shown) {
    renderer_.drawChanges(list, *shown);
  } else {
    renderer_.draw(list);
  }
  renderer_.present();
}

void Window::capture(const DrawList& list, const std::filesystem::path& file) {
  renderer_.draw(list);
  if (IMG_SavePNG(renderer_.readPixels().get(), file.c_str()) != 0) throwSdlError("cannot write " + file.string());
}

void Window::setIcon(const std::filesystem::path& file) {
  if (const Surface icon = decodePicture(file)) SDL_SetWindowIcon(window_.get(), icon.get());
}

bool Window::waitForEvents(Duration longest) {
  const auto milliseconds = static_cast<int>(longest.count());
  if (displaySocket_ < 0) return SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
  // Once all that came is fetched, nothing waits unread behind the socket, and it stays quiet until the next event.
  SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) return true;
  pollfd socket{.fd = displaySocket_, .events = POLLIN, .revents = 0};
  if (poll(&socket, 1, milliseconds) <= 0) return false;
  SDL_PumpEvents();
  return true;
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
