/*
 * Measures the app from outside, as a started program, and from inside, as a LiveApp that runs the
 * real event loop in a forked child. reportRealWindow first gathers the start time, an empty
 * window's memory, the app at rest and its growth, and stops if one of them is lacking. It then
 * repeats the run at rest and under a drag with the other way of drawing, and prints the figures
 * beside their targets. Figures travel as bare lists of doubles, so the order in which restAndDrag
 * returns them must match the indices read in the report.
 */
#include "benchmark/real_window.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <optional>

#include "app/app.h"
#include "benchmark/process.h"
#include "core/game_types.h"
#include "core/scene_names.h"
#include "host/desktop.h"
#include "host/devices.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kStarts = 9;
constexpr Duration kSplashTime = 9s;
constexpr Duration kSettleTime = 12s;  // a deal ends, and the sound device closes
constexpr Duration kSampleTime = 10s;
constexpr Duration kPointerInterval = 17ms;  // a mouse that is read 60 times a second
constexpr int kGamesEntered = 200;

// In milliseconds.
Measured timeToFirstFrame(const std::filesystem::path& dataDir) {
  // The app is expected in the same folder as the running benchmark, whatever the working
  // directory is.
  const std::string app = std::filesystem::read_symlink("/proc/self/exe").replace_filename("quellmars");
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) return {.failure = "no pipe for its log"};
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(ends[1], STDERR_FILENO);
    execl(app.c_str(), app.c_str(), "--device", kDefaultDevice, "--data-dir", dataDir.c_str(), nullptr);
    // Reached only if execl failed; the parent then sees the pipe close without the awaited words
    // and reports status 1.
    _exit(1);
  }

  close(ends[1]);
  std::string log;
  const auto hasFrame = [&log] { return log.ends_with("first frame shown"); };
  // One byte at a time, so that the loop stops at the last letter of the message and does not wait
  // for more output. If the app ends early, the pipe closes and the loop ends too.
  for (char next = 0; !hasFrame() && read(ends[0], &next, 1) == 1;) log += next;
  const std::chrono::duration<double, std::milli> time = Clock::now() - start;
  // The app would run on after its first frame. If it has already ended, the signal changes
  // nothing and waitpid still gives its own status.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(ends[0]);
  return hasFrame() ? Measured{.figures = {time.count()}} : Measured{.failure = failureOf(status, log)};
}

Measured medianStart() {
  // One data folder serves all the starts, so later ones find whatever the first one left there.
  const TempFolder folder;
  Figures times;
  for (int start = 0; start < kStarts; ++start) {
    Measured measured = timeToFirstFrame(folder.path());
    if (measured.figures.empty()) return measured;
    times.push_back(measured.figures[0]);
  }
  std::ranges::sort(times);
  // With 9 sorted times this is the one at index 4, which a single slow start cannot shift far.
  return {.figures = {times[kStarts / 2]}};
}

Figures emptyWindowMemory() {
  TtfFonts fonts;
  Window window(Window::Kind::Desktop, describeDevice(kDefaultDevice, "en", ""), fonts);
  window.show({.size = {480, 360}});
  return {residentMiB()};
}

// The app in its own event loop, past the splash and steered by timers.
class LiveApp {
 public:
  LiveApp() { engine.advance(kSplashTime); }

  void enter(std::string_view game) {
    app_.global.game_type = game;
    engine.scenes.goTo(scene::table(game));
  }

  // Runs the loop, which begins by drawing once.
  void runFor(Duration time) {
    // The quit event is posted from the engine's own timer, and it is what makes the event loop
    // return.
    engine.timeline.after(engine, time, [] {
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    });
    desktop_.run(engine);
    engine.resume();
  }

  // Lets the app settle, and then answers the frames that it draws in a while and its use of a core, in per cent.
  Figures sample(Duration settleTime) {
    Figures figures;
    engine.timeline.after(engine, settleTime, [this, &figures] {
      // These captures are taken when the settle time is over, so they are the starting values
      // that finish subtracts. Processor time is set against real time: 0.05 s used in 10 s gives
      // 0.5 per cent.
      const auto finish = [this, &figures, frames = desktop_.window().framesShown(), used = processorTime(),
                           start = Clock::now()] {
        figures = {static_cast<double>(desktop_.window().framesShown() - frames),
                   100 * (processorTime() - used) / (Clock::now() - start)};
      };
      engine.timeline.after(engine, kSampleTime, finish);
    });
    // The extra millisecond lets finish run before the loop is told to quit. Both timers refer to
    // the local figures, so they must fire before this method returns.
    runFor(settleTime + kSampleTime + 1ms);
    return figures;
  }

  Drawing drawing() const { return desktop_.window().drawing(); }

  // Carries the card at this place round in a circle, for as long as the loop runs.
  void drag(Point grip) {
    engine.touch(Phase::Began, grip);
    circle();
  }

 private:
  void circle() {
    // Three radians a second, so one round takes about 2.1 s. The angle comes from the clock and
    // not from a count of calls, so a late timer does not slow the circle.
    const double angle = std::chrono::duration<double>(engine.timeline.now()).count() * 3;
    engine.stage.touch(Phase::Moved,
                       onWholePoints(app_.global.centre() + Point{std::cos(angle), std::sin(angle)} * 100));
    // Each move books the next one, so the drag has no end of its own.
    engine.timeline.after(engine, kPointerInterval, [this] { circle(); });
  }

  // A mouse tells where it is in whole points of the window, so the pointer goes round through those nearest.
  Point onWholePoints(Point place) const {
    constexpr int kFar = 1000;
    const Window& window = desktop_.window();
    const Size content = engine.display.size;
    const Point origin = window.toContent(0, 0, content);
    // Content units for one window point, averaged over 1000 points. At 1.5 a distance of 100 is
    // 66.7 points, which rounds to 67 and comes back as 100.5.
    const double perPoint = (window.toContent(kFar, 0, content).x - origin.x) / kFar;
    const auto nearest = [perPoint](double distance) { return static_cast<int>(std::lround(distance / perPoint)); };
    return window.toContent(nearest(place.x - origin.x), nearest(place.y - origin.y), content);
  }

  // The order matters: the desktop needs the folder's path and the app needs the desktop's ports.
  // They are destroyed in reverse, so the folder outlives both.
  TempFolder folder_;
  Desktop desktop_{{.device = kDefaultDevice, .locale = "en", .dataDir = folder_.path()}};
  App app_{desktop_.ports(), {}};

 public:
  // Declared after app_, because members are set up in order and this one refers into it.
  Engine& engine = app_.engine;
};

// The machine's own way of drawing, or the one given.
Figures restAndDrag(std::optional<Drawing> drawing) {
  // Set before the app is built. This runs in a forked child, so the variable does not reach the
  // parent or later measurements.
  if (drawing) setenv("QUELLMARS_DRAWING", *drawing == Drawing::Gpu ? "gpu" : "processor", 1);
  LiveApp app;
  const Figures menu = app.sample(kSettleTime);
  app.enter("kosynka");
  const Figures table = app.sample(kSettleTime);
  const double memory = residentMiB();
  app.drag({61, 154});  // the first pile's card
  const Figures drag = app.sample(1s);
  // In order: frames drawn at rest on menu and table together, processor use on the menu, on the
  // table, resident memory before the drag, processor use during the drag, frames a second during
  // the drag, and 1 if OpenGL drew.
  return {menu[0] + table[0],
          menu[1],
          table[1],
          memory,
          drag[1],
          drag[0] / (kSampleTime / 1s),
          app.drawing() == Drawing::Gpu ? 1.0 : 0.0};
}

Figures growth() {
  LiveApp app;
  const auto enterAndLeave = [&app](int count) {
    for (int visit = 0; visit < count; ++visit) {
      // Visits alternate between the two lists: 0 and 1 take the first game of each, 2 and 3 the
      // second, and the modulo starts over at a list's end.
      const auto& column = visit % 2 == 0 ? quellmars_games : drossiks_games;
      app.enter(column.at(static_cast<std::size_t>(visit / 2) % column.size()).g);
      app.engine.advance(kSettleTime);
      // Even a run of no length draws once, so both the table and the menu after it are really
      // shown.
      app.runFor(0ms);
      app.engine.scenes.goTo(scene::kMainMenu);
      app.runFor(0ms);
    }
  };
  enterAndLeave(48);  // by then every sheet has been loaded
  // Taken after the warm-up, so that what is loaded once and kept does not count as growth.
  const double before = residentMiB();
  enterAndLeave(kGamesEntered);
  return {residentMiB() - before};
}

void print(std::string_view figure, double value, std::string_view unit, std::string_view target) {
  fmt::print("{:<58}{:>8.2f} {:<7}{}\n", figure, value, unit, target);
}

}  // namespace

bool reportRealWindow() {
  const Measured start = medianStart();
  const Measured empty = inFreshProcess(emptyWindowMemory);
  const Measured live = inFreshProcess([] { return restAndDrag(std::nullopt); });
  const Measured grown = inFreshProcess(growth);
  bool isMeasured = true;
  for (const auto& [figure, measured] : {std::pair{"the time to the first frame", &start},
                                         {"the memory of an empty window", &empty},
                                         {"the menu and a dealt table at rest", &live},
                                         {"the growth over games entered and left", &grown}}) {
    // The loop goes on after a failure, so that each missing measurement is named; the heading is
    // printed only before the first.
    if (!measured->figures.empty()) continue;
    if (isMeasured) fmt::print(stderr, "the app could not be run in a window\n");
    fmt::print(stderr, "{} could not be measured: {}\n", figure, measured->failure);
    isMeasured = false;
  }
  if (!isMeasured) return false;
  const Figures& rest = live.figures;
  const bool isOnGpu = rest[6] != 0;
  // The first run used the machine's own choice, so this one asks for the opposite. Its failure is
  // printed in place of its figures and does not change the answer.
  const Measured other = inFreshProcess([isOnGpu] { return restAndDrag(isOnGpu ? Drawing::Processor : Drawing::Gpu); });
  const Measured& gpu = isOnGpu ? live : other;
  const Measured& processor = isOnGpu ? other : live;
  print("from exec to the first frame (median)", start.figures[0], "ms", "target 230");
  print("frames drawn while nothing changes", rest[0], "", "target 0");
  print("processor at rest on the menu", rest[1], "%", "target 0.5");
  print("processor at rest on a dealt table", rest[2], "%", "target 0.5");
  print("memory on a dealt table, beyond an empty window", rest[3] - empty.figures[0], "MiB", "target 100");
  print(fmt::format("growth after {} games entered and left", kGamesEntered), grown.figures[0], "MiB", "target 1");
  fmt::print("this machine draws {}\n", isOnGpu ? "through OpenGL" : "on the processor");
  const auto printPath = [](std::string_view path, const Measured& measured, std::string_view carryTarget,
                            std::string_view memoryTarget) {
    const Figures& figures = measured.figures;
    if (figures.empty()) {
      fmt::print("drawing {} could not be measured: {}\n", path, measured.failure);
      return;
    }
    print(fmt::format("processor while a card is carried, {}", path), figures[4], "%",
          fmt::format("{} at {:.0f} frames a second", carryTarget, figures[5]));
    print(fmt::format("resident memory on a dealt table, {}", path), figures[3], "MiB", memoryTarget);
  };
  printPath("on the processor", processor, "target 5", "target 107");
  // Asking for OpenGL does not prove that it was used. If figure 6 says that the processor drew,
  // the figures are replaced by that reason, so they are not shown under the wrong name.
  const bool isDrawnOnGpu = !gpu.figures.empty() && gpu.figures[6] != 0;
  printPath("through OpenGL", isDrawnOnGpu || gpu.figures.empty() ? gpu : Measured{.failure = "the processor drew it"},
            "", "");
  return true;
}

}  // namespace qd
