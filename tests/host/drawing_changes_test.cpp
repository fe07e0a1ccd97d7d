// Drawing only what changed, leaving out what opaque items cover, laying flat middles on without filtering, skipping
// clear texels and laying on patches drawn before leave the same pixels as drawing every frame whole.
#include <gtest/gtest.h>

#include "core/scene_names.h"
#include "host/window.h"
#include "support/journey.h"
#include "support/menu_harness.h"
#include "support/spider_win.h"

namespace qd {
namespace {

constexpr Duration kFrameTime = 16ms;

// Two windows on the processor: one given only what changed since the last frame, which takes the shortcuts, and one
// given each frame whole, which draws every item whole and filters every pixel.
class DrawingChanges : public testing::Test {
 protected:
  DrawingChanges() { whole.takeShortcuts(false); }

  void expectSameFrames(Duration time, std::string_view what) {
    for (Duration passed = 0ms; passed < time; passed += kFrameTime) {
      app.wait(kFrameTime);
      expectSameFrame(what);
      if (HasFatalFailure()) return;
    }
  }

  void expectSameFrame(std::string_view what) {
    DrawList list = app.paint();
    changes.show(list, shown.items.empty() ? nullptr : &shown);
    whole.show(list);
    shown = std::move(list);
    const Surface drawn = changes.readPixels();
    const Surface expected = whole.readPixels();
    ASSERT_EQ(drawn->h, expected->h);
    for (int y = 0; y < drawn->h; ++y) {
      const auto* const line = static_cast<const Uint8*>(drawn->pixels) + y * drawn->pitch;
      const auto* const expectedLine = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch;
      const auto [at, _] = std::mismatch(line, line + 3 * drawn->w, expectedLine);
      ASSERT_EQ(at, line + 3 * drawn->w) << what << ", frame " << ++frame_ << ": pixel " << (at - line) / 3 << ", "
                                         << y;
    }
    ++frame_;
  }

  void resize(int width, int height) {
    changes.resize(width, height);
    whole.resize(width, height);
  }

  MenuHarness app;
  Window changes{Window::Kind::Offscreen, app.engine().ports.device, app.fonts(), Drawing::Processor};
  Window whole{Window::Kind::Offscreen, app.engine().ports.device, app.fonts(), Drawing::Processor};
  DrawList shown;

 private:
  int frame_ = 0;
};

TEST_F(DrawingChanges, LeaveThePixelsOfWholeFrames) {
  expectSameFrame("the main menu");
  enterGame(app, {"kosynka", {"sdacha_kart_1_popup_"}});
  expectSameFrames(3500ms, "the deal");

  const Point grip{61, 154};  // the first pile's card
  app.touch(Phase::Began, grip);
  for (int step = 1; step <= 20; ++step) {
    app.touch(Phase::Moved, grip + Point{7.3 * step, 4.1 * step});
    expectSameFrames(kFrameTime, "a card carried");
  }
  for (int step = 1; step <= 5; ++step) {
    app.touch(Phase::Moved, grip + Point{146 + 1.3 * step, 82 + 0.7 * step});
    expectSameFrames(kFrameTime, "a card carried upright");
  }
  app.touch(Phase::Ended, grip + Point{146, 82});
  expectSameFrames(600ms, "a card flying back");

  app.tap({61, 67});  // the stock
  expectSameFrames(600ms, "a card turned from the stock");

  app.show(scene::kMenuIngame);
  expectSameFrames(300ms, "an overlay opening");
  resize(800, 700);
  expectSameFrames(3 * kFrameTime, "a resized window");
  resize(1024, 768);

  app.enterMenu();
  expectSameFrames(300ms, "the main menu again");
  winSpider(app);
  expectSameFrames(3s, "the win cascade");

  app.show(scene::kEnterName);
  expectSameFrames(300ms, "the name prompt");
  for (const std::string_view letter : {"A", "n", "n"}) {
    app.type(letter);
    expectSameFrames(kFrameTime, "a name typed");
  }
  expectSameFrames(1s, "the cursor");
}

}  // namespace
}  // namespace qd
