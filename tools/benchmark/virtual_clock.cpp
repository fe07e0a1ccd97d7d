// The timed pieces, on the harness's virtual clock. Each one's target is in its label.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/game_types.h"
#include "games/durak/game_durak.h"
#include "host/window.h"
#include "support/spider_win.h"

namespace qd {
namespace {

constexpr Duration kFrameTime = 16ms;
constexpr Duration kCascadeDelay = 1800ms;
constexpr int kCascadeFrames = (104 * 20ms + 500ms) / kFrameTime;

void startCascade(Harness& app) {
  app.waitForMenu();
  winSpider(app);
  app.wait(kCascadeDelay);
}

void cascadeOwnWork(benchmark::State& state) {
  Harness app;
  startCascade(app);
  DrawList list;
  for ([[maybe_unused]] auto frame : state) {
    app.engine().advance(kFrameTime);
    app.engine().stage.paint(list);
  }
  state.SetLabel("target 0.3 ms");
}
BENCHMARK(cascadeOwnWork)->Iterations(kCascadeFrames)->Unit(benchmark::kMillisecond);

// On the processor, only what changed; through OpenGL, every frame whole.
void cascadeFrame(benchmark::State& state) {
  const Drawing drawing = state.range() == 0 ? Drawing::Processor : Drawing::Gpu;
  Harness app;
  startCascade(app);
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // or each frame would wait for its turn
  TtfFonts fonts;
  Window window(Window::Kind::Desktop, app.engine().ports.device, fonts, drawing);
  DrawList list;
  DrawList shown;
  const auto drawFrame = [&] {
    app.engine().stage.paint(list);
    window.show(list, shown.items.empty() ? nullptr : &shown);
    std::swap(list, shown);
  };
  drawFrame();  // decodes the pictures
  std::chrono::duration<double, std::milli> slowest{};
  for ([[maybe_unused]] auto frame : state) {
    const auto start = std::chrono::steady_clock::now();
    app.engine().advance(kFrameTime);
    drawFrame();
    slowest = std::max<decltype(slowest)>(slowest, std::chrono::steady_clock::now() - start);
  }
  state.counters["slowest_ms"] = slowest.count();
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(fmt::format("{}, target 16 ms and 60 fps", window.drawing() == Drawing::Gpu ? "OpenGL" : "processor"));
}
BENCHMARK(cascadeFrame)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kCascadeFrames)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Each round also takes down the table before.
void buildTable(benchmark::State& state) {
  const auto number = static_cast<std::size_t>(state.range());
  const std::string_view game = (number < quellmars_games.size() ? quellmars_games : drossiks_games).at(number % 6).g;
  Harness app;
  app.waitForMenu();
  app.global().game_type = game;
  const auto build = [&] {
    app.engine().scenes.goTo(scene::table(game));
    app.wait(0ms);
    app.engine().scenes.sweep();
    app.engine().stage.sweep();
    app.log.clear();
  };
  build();  // loads the card sheets
  for ([[maybe_unused]] auto round : state) build();
  state.SetLabel(fmt::format("{}, target 5 ms", game));
}
BENCHMARK(buildTable)->DenseRange(0, 11)->Iterations(200)->Unit(benchmark::kMillisecond);

// The user presses whichever button is shown, beats the first attack where it can, and otherwise leads a card drawn at
// random, so that no deal keeps the game going round for ever.
void playDurakMove(Harness& app, Random& random) {
  for (const SeenItem& item : app.look()) {
    if (item.frame.ends_with("_btn_pad") || item.frame == "end_pad") app.tap(item.centre);
  }
  const auto& table = tableOf<durak::Table>(app);
  const Cards& hand = table.seats().front().hand.getCards();
  if (hand.empty()) return;
  const Faces attacks = table.bout().unbeaten();
  const auto beater = std::ranges::find_if(
      hand, [&](const Card* card) { return !attacks.empty() && durak::beats(card->face, attacks[0], table.trump()); });
  if (table.defender().isUser() && beater != hand.end()) {
    dragCard(app, **beater, table.cardOf(attacks[0]).position());
  } else {
    app.tap(handleOf(*hand[random.index(hand.size())]));
  }
}

void fourSeatDurak(benchmark::State& state) {
  Harness app;
  app.global().saves.addCoins(1'000'000);
  app.global().saves.data().rated = true;
  app.waitForMenu();
  Random random;
  for ([[maybe_unused]] auto game : state) {
    enterGame(app, {"durak", {"4_igroka_popup_drx_", "podkidnoy_popup_"}});
    for (; app.overlay().empty(); app.wait(5s)) playDurakMove(app, random);
    app.wait(fade_time.time);
    app.tapOn("viyti_popup_drx_");
    app.log.clear();
  }
  state.SetLabel("target 20 ms");
}
BENCHMARK(fourSeatDurak)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qd
