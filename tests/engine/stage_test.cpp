// The display tree, and the way of a touch through it.
#include <array>

#include "engine/bare_engine.h"

namespace qd {
namespace {

class Touches : public BareEngine {
 protected:
  enum Response { kPassOn, kConsume, kTakeFocus };

  void listen(Node& node, const std::string& name, Response response) {
    // Taking the focus also consumes the touch, since only kPassOn returns false.
    node.onTouch = [this, &node, name, response](const Touch& touch) {
      // The phase's value is the index, so the order here must be that of Phase.
      constexpr std::array kPhases{" began", " moved", " ended", " cancelled"};
      notes.push_back(name + kPhases.at(static_cast<std::size_t>(touch.phase)));
      if (response == kTakeFocus && touch.phase == Phase::Began) engine.stage.setFocus(node);
      return response != kPassOn;
    };
  }

  Notes touch(Phase phase, Point position = {}) {
    engine.touch(phase, position);
    return takeNotes();
  }
};

TEST_F(Touches, GoToTheTopmostThenToItsParentsThenBeneathUntilConsumed) {
  listen(addSquare(layer), "floor", kConsume);
  listen(addSquare(layer), "table", kConsume);
  // Later children lie on top, so the pile and what is in it come before the table and the floor.
  Group& pile = layer.add();
  listen(pile, "pile", kPassOn);
  listen(addSquare(pile), "lower", kPassOn);
  listen(addSquare(pile), "upper", kPassOn);

  // "pile" is told right after "upper", before its other child, and is not told again when "lower"
  // passes the touch on. "floor" hears nothing, because "table" consumes.
  EXPECT_EQ(touch(Phase::Began), (Notes{"upper began", "pile began", "lower began", "table began"}));
}

TEST_F(Touches, FollowRotationAndMissWhatIsHidden) {
  Group& turned = layer.add();
  // The turned bar covers 5 to either side and 50 up and down: {0, 45} now hits it, and {45, 0}
  // would hit it only unturned.
  turned.rotation = 90;
  Rect& bar = turned.add<Rect>(Size{100, 10}, kWhite);
  listen(bar, "bar", kConsume);
  EXPECT_EQ(touch(Phase::Began, {0, 45}).size(), 1);
  EXPECT_EQ(touch(Phase::Began, {45, 0}).size(), 0);

  bar.isVisible = false;
  EXPECT_EQ(touch(Phase::Began).size(), 0);
  // Set explicitly, this lets a hidden node be touched all the same.
  bar.isHitTestable = true;
  EXPECT_EQ(touch(Phase::Began).size(), 1);
  // Squeezed to no width, the bar has no area left to hit, even at its centre.
  turned.xScale = 0;
  EXPECT_EQ(touch(Phase::Began).size(), 0);
}

TEST_F(Touches, AreHitTestedAnewUnlessANodeHoldsTheFocus) {
  listen(addSquare(layer, {0, 0}), "button", kConsume);
  listen(addSquare(layer, {100, 0}), "card", kTakeFocus);

  touch(Phase::Began, {0, 0});
  // The button consumed the beginning but did not take the focus, so the end goes to whatever is
  // under the finger by then.
  EXPECT_EQ(touch(Phase::Ended, {100, 0}), Notes{"card ended"});

  touch(Phase::Began, {100, 0});
  EXPECT_EQ(touch(Phase::Moved, {0, 0}), Notes{"card moved"});
  EXPECT_EQ(touch(Phase::Ended, {0, 0}), Notes{"card ended"});
  // The focus ended with the touch, so the new one is hit-tested again.
  EXPECT_EQ(touch(Phase::Began, {0, 0}), Notes{"button began"});
}

TEST_F(Touches, ThatAreCutOffAreCancelledOnceAndTheirRestIsDropped) {
  listen(addSquare(layer), "card", kTakeFocus);
  const std::vector<std::function<void()>> interruptions{
      [this] { engine.scenes.showOverlay("any"), engine.scenes.hideOverlay(); },
      [this] { engine.suspend(), engine.resume(); }};
  for (const auto& interrupt : interruptions) {
    EXPECT_EQ(touch(Phase::Began), Notes{"card began"});
    interrupt();
    // touch() empties the notes, so what it returns is put back. The next check then covers
    // everything since the interruption: one cancellation, and nothing for the move or the end.
    touch(Phase::Moved).swap(notes);
    EXPECT_EQ(touch(Phase::Ended), Notes{"card cancelled"});
  }

  touch(Phase::Began);
  // A second beginning without an end cancels the touch before it.
  EXPECT_EQ(touch(Phase::Began), (Notes{"card cancelled", "card began"}));
}

TEST_F(Touches, AreStoppedByAnOverlayAndByAFade) {
  // The card hangs on the layer itself and not on a scene's view, so it is still there after the
  // change of scene.
  listen(addSquare(layer), "card", kConsume);
  engine.scenes.showOverlay("any");
  EXPECT_EQ(touch(Phase::Began).size(), 0);

  engine.scenes.goTo("any", {100ms});
  engine.advance(99ms);
  EXPECT_EQ(touch(Phase::Began).size(), 0);
  engine.advance(1ms);
  // This also shows that the overlay has gone with the change of scene, as nothing here hides it.
  EXPECT_EQ(touch(Phase::Began).size(), 1);
}

TEST_F(Touches, SkipWhatAListenerHasRemovedWhichStaysUsableForTheEvent) {
  listen(addSquare(layer), "table", kConsume);
  Group& pile = layer.add();
  listen(pile, "pile", kConsume);
  Rect& card = addSquare(pile);
  // The listener goes on using the card after removing it, so a removed node must live until the
  // event is over. The touch it passes on skips the pile, which would have consumed it.
  card.onTouch = [&](const Touch&) {
    pile.remove();
    card.remove();
    card.toFront();
    card.x = 5;
    return false;
  };
  EXPECT_EQ(touch(Phase::Began), Notes{"table began"});
}

using DisplayTree = BareEngine;

TEST_F(DisplayTree, AGroupBoundsItsHiddenChildrenTooBeforeItsOwnScale) {
  Group& card = layer.add();
  card.setScale(3);
  addSquare(card, {10, 0});
  // The hidden square reaches 15 around its centre and the visible one 10, so the size of 30 comes
  // from the hidden one. The scale of 3 does not enter into it, nor does the empty group at 500.
  addSquare(card, {10, 0}, 30).isVisible = false;
  card.add().x = 500;

  EXPECT_EQ(card.size(), (Size{30, 30}));
  EXPECT_EQ(paint().items.size(), 1);
}

TEST_F(DisplayTree, PaintsTheSameListUntilSomethingChanges) {
  Text& text = layer.add<Text>(device, "1000", TextStyle{.font = {"any", 10}});
  const DrawList before = paint();
  text.setText("1000");
  engine.advance(1s);
  EXPECT_TRUE(paint() == before);
  // The new text is as wide as the old, so the lists differ by content alone.
  text.setText("1001");
  EXPECT_FALSE(paint() == before);
}

TEST_F(DisplayTree, WrapsTextAtBlanksAndKeepsItsOwnBreaks) {
  // Seven letters fit on a line. "туз бит" fills it exactly, while "overlong" has eight, gets a
  // line to itself and is not cut.
  const TextStyle style{.font = {"any", 10}, .wrapWidth = 70};
  const Text& text = layer.add<Text>(device, "туз бит и overlong one\n\nend", style);

  const auto block = std::get<std::shared_ptr<const TextBlock>>(paint().items.at(0).content);
  EXPECT_EQ(block->lines, (Notes{"туз бит", "и", "overlong", "one", "", "end"}));
  // The width is the wrap width, though "overlong" measures 80. The height is six lines of 10, the
  // empty one included.
  EXPECT_EQ(text.size(), (Size{70, 60}));
}

}  // namespace
}  // namespace qd
