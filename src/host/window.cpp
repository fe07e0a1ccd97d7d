#include "host/window.h"

#include <SDL_image.h>
#include <SDL_opengl.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <functional>

#include "engine/files.h"
#include "host/child_process.h"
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

bool hasSessionBus() {
  if (SDL_getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
  const char* const runtime = SDL_getenv("XDG_RUNTIME_DIR");
  return runtime && access((std::filesystem::path(runtime) / "bus").c_str(), F_OK) == 0;
}

// Mesa would keep the shaders that it compiles in the user's own cache folder, outside the app's, and where there is no
// session bus, asking for one starts a bus daemon that outlives the app. The window needs neither. An address of no
// known kind makes asking for the bus fail, and start nothing. A probe keeps to these whatever the environment says.
// Returns the names of the variables that it set.
std::vector<const char*> keepDriversToThemselves(bool isProbe) {
  std::vector<const char*> set;
  const auto put = [&](const char* name, const char* value, bool isTaken) {
    if (isTaken && !isProbe) return;
    setenv(name, value, 1);
    set.push_back(name);
  };
  put("MESA_SHADER_CACHE_DISABLE", "true", SDL_getenv("MESA_SHADER_CACHE_DISABLE") != nullptr);
  put("DBUS_SESSION_BUS_ADDRESS", "disabled:", hasSessionBus());
  return set;
}

// The name that OpenGL gives its renderer, or nothing. Run in a child process, which exits with it.
[[noreturn]] void reportOpenGl(int out) {
  keepDriversToThemselves(true);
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

// Keeps only the end of the pipe that the child answers on, as the descriptor that it returns, and points the standard
// ones at nothing: so the child holds none of the app's files, neither the data folder's lock nor a pipe that the app's
// output goes into. It dies with the app, even if a driver hangs; if the app is gone already, at once.
int letGoOfTheApp(pid_t app, int answer) {
  constexpr int kAnswer = STDERR_FILENO + 1;
  dieWithTheApp(app);
  const int above = fcntl(answer, F_DUPFD, kAnswer);  // clear of the standard ones, whichever of them are open
  if (above < 0 || dup2(above, kAnswer) < 0) _exit(1);
  close_range(kAnswer + 1, ~0U, 0);
  if (!pointStandardFilesAtNothing()) _exit(1);
  return kAnswer;
}

// A child process that asks OpenGL, and the pipe that it answers on.
struct Probe {
  pid_t child = -1;
  int answer = -1;
};

// Asked of a child process, so that no OpenGL stays loaded in this one when it is drawn on the processor after all.
Probe startProbe() {
  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return {};
  const pid_t app = getpid();
  const pid_t child = fork();
  if (child == 0) reportOpenGl(letGoOfTheApp(app, ends[1]));
  close(ends[1]);
  if (child < 0) close(ends[0]);
  return child < 0 ? Probe{} : Probe{.child = child, .answer = ends[0]};
}

void endProbe(const Probe& probe) {
  if (probe.child < 0) return;
  close(probe.answer);
  kill(probe.child, SIGKILL);
  waitpid(probe.child, nullptr, 0);
}

// Reads the answer until the child has given it all, or the time is up, or `stop` has news. Tells nothing if stopped.
std::optional<std::string> awaitAnswer(const Probe& probe, int stop = -1) {
  std::string name;
  std::array<pollfd, 2> sources{pollfd{.fd = probe.answer, .events = POLLIN, .revents = 0},
                                pollfd{.fd = stop, .events = POLLIN, .revents = 0}};  // ignored while negative
  std::array<char, 256> part{};
  bool isStopped = false;
  while (probe.child >= 0) {
    const int ready = poll(sources.data(), sources.size(), kProbeTime);
    if (ready < 0 && errno == EINTR) continue;  // a signal that the app handles is no answer
    if (ready <= 0) break;
    isStopped = sources[1].revents != 0;
    const ssize_t size = isStopped ? 0 : read(probe.answer, part.data(), part.size());
    if (size <= 0) break;
    name.append(part.data(), static_cast<std::size_t>(size));
  }
  endProbe(probe);
  return isStopped ? std::nullopt : std::optional(name);
}

Drawing drawingFor(std::string_view renderer) {
  const bool isSoftware = renderer.empty() || renderer.find("llvmpipe") != std::string::npos ||
                          renderer.find("softpipe") != std::string::npos ||
                          renderer.find("Software Rasterizer") != std::string::npos;
  return isSoftware ? Drawing::Processor : Drawing::Gpu;
}

Drawing probeDrawing() { return drawingFor(awaitAnswer(startProbe()).value_or("")); }

constexpr std::array kStopSignals{SIGINT, SIGTERM};

constexpr std::string_view kGpuWord = "gpu";
constexpr std::string_view kProcessorWord = "processor";

bool remember(const std::filesystem::path& file, Drawing drawing) {
  return writeFileAtomically(file, drawing == Drawing::Gpu ? kGpuWord : kProcessorWord);
}

}  // namespace

// The child starts here, before any other thread, and a thread of its own waits for it.
void Window::Reprobe::start(const std::filesystem::path& file) {
  std::array<int, 2> ends{};
  const Probe probe = startProbe();
  if (probe.child < 0) return;
  if (pipe2(ends.data(), O_CLOEXEC) != 0) return endProbe(probe);
  stop_ = ends[1];
  waiter_ = std::jthread([probe, stop = ends[0], file] {
    if (const std::optional<std::string> answer = awaitAnswer(probe, stop))
      static_cast<void>(remember(file, drawingFor(*answer)));  // if it cannot be kept, the next start asks again
    close(stop);
  });
}

Window::Reprobe::~Reprobe() {
  if (stop_ >= 0) close(stop_);
}

namespace {

Drawing chooseDrawing(Window::Kind kind, std::optional<Drawing> drawing, const std::filesystem::path& remembered,
                      const std::function<void()>& reprobe) {
  if (drawing) return *drawing;
  const std::string_view asked = SDL_getenv("QUELLMARS_DRAWING") ? SDL_getenv("QUELLMARS_DRAWING") : "";
  if (asked == kGpuWord) return Drawing::Gpu;
  if (asked == kProcessorWord || kind == Window::Kind::Offscreen) return Drawing::Processor;
  if (remembered.empty()) return probeDrawing();
  // Either way draws the same pixels, so an answer that has gone stale costs only one start some speed.
  const std::optional<std::string> earlier = readFile(remembered);
  if (earlier == kGpuWord || earlier == kProcessorWord) {
    reprobe();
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
  if (kind == Kind::Desktop) setForDrivers = keepDriversToThemselves(false);
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    chooseDesktopDriver();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  }
  // The events start first, and with them SDL handles the stops that the app has not been told to ignore.
  std::array<struct sigaction, kStopSignals.size()> before{};
  for (std::size_t index = 0; index < kStopSignals.size(); ++index)
    sigaction(kStopSignals.at(index), nullptr, &before.at(index));
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throwSdlError("cannot start the events");
  for (std::size_t index = 0; kind == Kind::Desktop && index < kStopSignals.size(); ++index)
    sigaction(kStopSignals.at(index), &before.at(index), &stopsForSdl.emplace_back());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    throwSdlError("no display");
  }
  SDL_StopTextInput();
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);  // and SDL its handling of the stops
}

void Window::Video::handOverStops() {
  for (std::size_t index = 0; index < stopsForSdl.size(); ++index)
    sigaction(kStopSignals.at(index), &stopsForSdl[index], nullptr);
  stopsForSdl.clear();
}

Window::Window(Kind kind, const DeviceInfo& device, TtfFonts& fonts, std::optional<Drawing> drawing,
               const std::filesystem::path& remembered)
    : drawing_(chooseDrawing(kind, drawing, remembered, [&] { reprobe_.start(remembered); })),
      video_(kind),
      window_(createWindow(kind, device, drawing_)),
      displaySocket_(displaySocket(*window_)),
      renderer_(*window_, fonts, drawing_) {
  // The drivers have read them by now, and the programs that open links get the environment that the app was given.
  for (const char* const name : video_.setForDrivers) unsetenv(name);
}

void Window::show(const DrawList& list, const DrawList* shown) {
  if (framesShown_ == 0) SDL_ShowWindow(window_.get());
  if (shown) {
    renderer_.drawChanges(list, *shown);
  } else {
    renderer_.draw(list);
  }
  renderer_.present();
  if (framesShown_++ == 0) video_.handOverStops();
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
