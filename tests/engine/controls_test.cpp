// The scroll view and the text field.
#include "engine/bare_engine.h"
#include "engine/scroll_view.h"
#include "engine/text_field.h"

namespace qd {
namespace {

class Scrolling : public BareEngine {
 protected:
  // The content is 1000 high and the view 100, which leaves 900 to scroll: at rest, content.y lies
  // between 0 and -900.
  static constexpr double kRange = 900;

  // With its anchor in the top left corner the rectangle hangs down from the content's origin, so
  // content.y is 0 at the top end.
  Scrolling() { view.content.add<Rect>(Size{100, 100 + kRange}, kWhite).anchor = {0, 0}; }

  // Puts the finger down and moves it evenly.
  void stroke(double distance, Duration time) {
    // A stroke of -40 in 100ms becomes five moves of -8, each 20ms after the last.
    constexpr int kSteps = 5;
    engine.touch(Phase::Began, {50, 50});
    for (int step = 1; step <= kSteps; ++step) {
      engine.advance(time / kSteps);
      engine.touch(Phase::Moved, {50, 50 + distance * step / kSteps});
    }
  }

  double letGoAndSettle() {
    // The finger is lifted at the stroke's starting point, not where it last moved to. The -40
    // expected below holds only if this last position scrolls nothing.
    engine.touch(Phase::Ended, {50, 50});
    engine.advance(10s);
    return view.content.y;
  }

  ScrollView& view = layer.add<ScrollView>(engine, Size{100, 100}, std::make_shared<Sprite>());
};

TEST_F(Scrolling, FollowsTheFingerAndCoastsOnlyWhenThrown) {
  stroke(-40, 100ms);
  // Holding still before letting go uses up the speed of the stroke, so nothing coasts.
  engine.advance(200ms);
  EXPECT_EQ(letGoAndSettle(), -40);

  stroke(-40, 100ms);
  // The second stroke takes the content from -40 to -80; the rest of the way beyond -150 is
  // coasting.
  EXPECT_LT(letGoAndSettle(), -150);
}

TEST_F(Scrolling, BouncesBackFromBothEnds) {
  stroke(40, 100ms);
  // Past the end the content still follows, but by less than the finger's 40.
  EXPECT_THAT(view.content.y, testing::AllOf(testing::Gt(0), testing::Lt(40)));
  EXPECT_EQ(letGoAndSettle(), 0);

  // This throw is fast enough to coast past the far end, from where the content must come back to
  // exactly -900.
  stroke(-400, 25ms);
  EXPECT_EQ(letGoAndSettle(), -kRange);
}

TEST_F(Scrolling, AddsUpTurnsOfTheWheelOverItAndStopsAtTheEnd) {
  const auto turn = [this](Point position, std::initializer_list<double> turns) {
    const double before = view.content.y;
    // All the turns arrive before time advances, so a later one must add to the earlier ones and
    // not replace them.
    for (const double notches : turns) engine.wheel(position, notches);
    engine.advance(1s);
    return before - view.content.y;
  };
  const double step = turn({50, 50}, {-1});
  EXPECT_GT(step, 0);
  EXPECT_EQ(turn({50, 50}, {-1, -1}), 2 * step);
  EXPECT_EQ(turn({150, 50}, {-1}), 0);
  turn({50, 50}, {-1000});

  const DrawList list = paint();
  // The scroll bar is painted last, over the content. With the content at its end, the bar's lower
  // edge meets that of the view.
  const DrawItem& bar = list.items.back();
  EXPECT_EQ(view.content.y, -kRange);
  EXPECT_EQ(list.items.front().clip, (Box{0, 0, 100, 100}));
  EXPECT_DOUBLE_EQ(bar.toScreen(bar.box).bottom, 100);
}

using Typing = BareEngine;

TEST_F(Typing, EditsWholeCharactersAndHoldsTheKeyboardWhileTheFieldExists) {
  auto& field = layer.add<TextField>(engine, Size{100, 20}, TextStyle{.font = {"any", 10}});
  field.onEdit = [&] { notes.push_back(field.text()); };
  // The line break and the stray byte are dropped, which leaves three characters and makes one
  // edit.
  engine.type("A\n\xFFя😀");
  EXPECT_TRUE(device.isKeyboardShown);
  // Three strokes empty the field. The fourth is still taken by the field but changes nothing, so
  // it leaves no note.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(engine.key("backspace"));
  EXPECT_EQ(takeNotes(), (Notes{"Aя😀", "Aя", "A", ""}));

  field.remove();
  engine.type("lost");
  EXPECT_FALSE(engine.key("backspace"));
  EXPECT_FALSE(device.isKeyboardShown);
  EXPECT_EQ(notes, Notes{});
}

}  // namespace
}  // namespace qd
