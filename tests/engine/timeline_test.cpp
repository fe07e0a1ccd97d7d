// Timers and transitions, and how work that happens later ends with its owner.
#include "engine/bare_engine.h"

namespace qd {
namespace {

using testing::ElementsAre;
using Time = BareEngine;

TEST_F(Time, TimersFireByDueTimeThenByCreationAndNeverAtOnce) {
  timeline.after(engine, 20ms, noting("late"));
  // The inner timer counts from 10ms, when the outer one was due, and not from the end of the
  // advance. It is thus due at 20ms like the other two, and comes last because it was created
  // last.
  timeline.after(engine, 10ms, [this] { timeline.after(engine, 10ms, noting("chained")); });
  timeline.after(engine, 20ms, noting("late too"));
  // Even without a delay a timer waits for the next advance.
  timeline.after(engine, 0ms, noting("first"));
  EXPECT_EQ(takeNotes(), Notes{});

  engine.advance(20ms);
  EXPECT_EQ(takeNotes(), (Notes{"first", "late", "late too", "chained"}));
}

TEST_F(Time, AChainTakesTheSameTimeAtAnyFrameRate) {
  Rect& card = addSquare(layer);
  for (const Duration frame : {1ms, 17ms, 1000ms}) {
    const Duration start = timeline.now();
    std::optional<Duration> end;
    // Inside a callback now() is the time at which the callback was due, not the end of the frame.
    const auto pause = [&] { timeline.after(engine, 45ms, [&] { end = timeline.now(); }); };
    timeline.animate(card, {.x = 100, .time = 200ms, .delay = 30ms, .onComplete = pause});
    while (!end) engine.advance(frame);
    // 30 + 200 + 45 = 275, even when one frame of 1000ms spans the whole chain. In the later
    // rounds the card is already at 100, and the transition takes its full time nevertheless.
    EXPECT_EQ(*end - start, 275ms);
  }
}

TEST_F(Time, StandsStillWhileTheAppIsSuspended) {
  timeline.after(engine, 100ms, noting("due"));
  engine.suspend();
  engine.advance(1h);
  // While suspended there is nothing to wake up for, although a timer is waiting.
  EXPECT_EQ(engine.timeAtRest(), std::nullopt);
  engine.resume();
  // The hour did not count: the timer has all of its 100ms left.
  EXPECT_EQ(engine.timeAtRest(), 100ms);
  EXPECT_EQ(notes, Notes{});
}

TEST_F(Time, ATransitionStartsFromWhereItsDelayEndsAndTakesOnlyItsOwnPropertiesOver) {
  Rect& card = addSquare(layer);
  timeline.animate(card, {.x = 100, .y = 100, .time = 100ms, .onComplete = noting("first done")});
  // This one reads its starting point only after 40ms, when x has reached 40, and takes x over
  // from there; y stays with the first.
  timeline.animate(card, {.x = 0, .time = 100ms, .delay = 40ms});

  engine.advance(90ms);
  // At 90ms the second transition is halfway from 40 to 0, and the first has brought y to 90.
  EXPECT_EQ(card.position(), (Point{20, 90}));
  engine.advance(50ms);
  EXPECT_EQ(card.position(), (Point{0, 100}));
  // The first still completes, though it lost x on the way.
  EXPECT_EQ(notes, Notes{"first done"});
}

TEST_F(Time, CancellingTimersSparesTransitionsAndCancellingATransitionDropsItsCallback) {
  Rect& card = addSquare(layer);
  timeline.after(engine, 10ms, noting("timer"));
  timeline.animate(card, {.x = 100, .time = 100ms, .onComplete = noting("arrived")});
  timeline.cancelAllTimers();
  engine.advance(50ms);
  timeline.cancel(card);
  engine.advance(1s);
  // Cancelling leaves the card where it was at 50ms and does not finish the move.
  EXPECT_EQ(card.x, 50);
  EXPECT_EQ(notes, Notes{});
}

TEST_F(Time, TellsTheHostHowLongItMaySleep) {
  EXPECT_EQ(engine.timeAtRest(), std::nullopt);
  timeline.animate(addSquare(layer), {.alpha = 0, .time = 100ms, .delay = 300ms});
  // Until the delay is over nothing moves, so the host may sleep through it.
  EXPECT_EQ(engine.timeAtRest(), 300ms);
  engine.advance(310ms);
  // Zero means that something is moving and the next frame is wanted at once.
  EXPECT_EQ(engine.timeAtRest(), 0ms);
  engine.advance(90ms);
  EXPECT_EQ(engine.timeAtRest(), std::nullopt);
}

class Scenes : public BareEngine {
 protected:
  // It writes into the fixture's notes and not its own, so that its destruction can still be read
  // afterwards.
  struct NotingScene : Scene {
    NotingScene(Notes& sharedNotes, std::string sceneName) : notes(sharedNotes), name(std::move(sceneName)) {}
    ~NotingScene() override { notes.push_back(name + " destroyed"); }
    void didShow() override { notes.push_back(name + " shown"); }
    void didHide() override { notes.push_back(name + " hidden"); }

    using Scene::view;
    Notes& notes;
    std::string name;
  };

  Scenes() {
    engine.scenes.makeScene = [this](const std::string& name) { return std::make_unique<NotingScene>(notes, name); };
  }

  NotingScene& open(const std::string& name) {
    engine.scenes.goTo(name);
    takeNotes();
    // The cast relies on makeScene above, which makes nothing but NotingScene.
    return static_cast<NotingScene&>(*engine.scenes.scene());
  }
};

TEST_F(Scenes, OneThatIsLeftDuringAnEventIsDestroyedAfterIt) {
  // The timer belongs to the very scene that its callback leaves. Were the scene destroyed inside
  // goTo(), its own timer would still be running.
  timeline.after(open("table"), 0ms, [this] {
    engine.scenes.goTo("menu", {100ms});
    notes.emplace_back("event over");
  });
  engine.advance(99ms);
  EXPECT_EQ(takeNotes(), (Notes{"table hidden", "event over", "table destroyed"}));
  engine.advance(1ms);
  // The new scene is told that it is shown only when the fade ends, at 100ms.
  EXPECT_EQ(takeNotes(), Notes{"menu shown"});
}

TEST_F(Scenes, TakeTheirTimersTransitionsAndRepliesWithThem) {
  NotingScene& table = open("table");
  timeline.after(table, 10ms, noting("the table's timer"));
  timeline.after(engine, 10ms, noting("the app's timer"));
  timeline.animate(addSquare(table.view), {.x = 1, .time = 10ms, .onComplete = noting("transition")});
  engine.request(table, {}, [this](const HttpReply&) { notes.emplace_back("reply"); });

  // The same name still makes a new scene, and what belonged to the old one ends with it.
  open("table");
  // The reply arrives after its owner has gone, so the callback must not run.
  device.requests.at(0)("body");
  engine.advance(1s);
  // open() has discarded the notes of hiding and showing; the destruction comes later and is
  // therefore still here.
  EXPECT_EQ(notes, (Notes{"table destroyed", "the app's timer"}));
}

TEST_F(Scenes, AnOverlayThatIsFadingOutDoesNotTakeItsSuccessorAlong) {
  engine.scenes.showOverlay("first");
  engine.scenes.hideOverlay({100ms});
  engine.advance(50ms);
  // The first overlay is halfway through its fade. When that would have ended, at 100ms, the
  // second must stay.
  engine.scenes.showOverlay("second");
  engine.advance(1s);
  EXPECT_EQ(engine.scenes.overlayName(), "second");
  EXPECT_FALSE(engine.scenes.isFading());
}

using PictureFetches = BareEngine;

TEST_F(PictureFetches, StartOnlyWhileThoseUnderWayUntilTheyAreKeptLeaveRoomForThem) {
  const PictureLimits largest{.largest = {4096, 4096}};  // as large as a picture may be, of which two fit at once
  const PictureLimits small{.largest = {64, 64}};
  const PictureLimits tooLarge{.largest = {8192, 8192}, .mostPixels = 8192.0 * 8192};
  Owner leaving;
  Owner leavingLater;
  const auto fetch = [&](const Owner& owner, const std::string& name, const PictureLimits& limits) {
    engine.fetchPicture(owner, name, "file", limits, [this, name](const std::optional<KeptPicture>& picture) {
      notes.push_back(name + (picture ? " kept" : " failed"));
    });
  };
  fetch(engine, "a", largest);
  fetch(engine, "b", largest);
  fetch(leaving, "c", largest);
  fetch(engine, "d", largest);
  fetch(leavingLater, "e", largest);
  // The small ones would fit beside two of the largest, as "d" to "g" show further down. They wait
  // here because "c" is ahead of them: nothing overtakes the queue.
  fetch(engine, "f", small);
  fetch(engine, "g", small);
  fetch(engine, "h", tooLarge);
  EXPECT_THAT(device.urls, ElementsAre("a", "b"));

  leaving.cancelAll();
  device.requests.at(0)("picture");
  EXPECT_THAT(device.urls, ElementsAre("a", "b")) << "until it is kept, what came waits to be decoded";
  device.keeping.at(0)(KeptPicture{.pixels = {1, 1}});
  EXPECT_THAT(device.urls, ElementsAre("a", "b", "d")) << "one whose owner has gone is dropped unsent";
  // The failure frees the room of "b" at once. "e" takes it, and "f" and "g", no longer behind a
  // waiting one, follow.
  device.requests.at(1)(std::nullopt);
  EXPECT_THAT(device.urls, ElementsAre("a", "b", "d", "e", "f", "g"));
  EXPECT_EQ(takeNotes(), (Notes{"a kept", "b failed"}));

  leavingLater.cancelAll();
  // Requests are numbered in the order of sending, so 3 is "e". Its picture is not kept, but its
  // room is freed; otherwise "h" could not start below.
  device.requests.at(3)("picture");
  EXPECT_EQ(device.keeping.size(), 1U) << "nobody waits for it";

  // One that is larger than all the room goes once nothing else is under way.
  device.requests.at(2)(std::nullopt);
  device.requests.at(4)(std::nullopt);
  // The small "g" alone is enough to hold "h" back.
  EXPECT_THAT(device.urls, ElementsAre("a", "b", "d", "e", "f", "g"));
  device.requests.at(5)(std::nullopt);
  EXPECT_THAT(device.urls, ElementsAre("a", "b", "d", "e", "f", "g", "h"));
  EXPECT_EQ(takeNotes(), (Notes{"d failed", "f failed", "g failed"}));
}

}  // namespace
}  // namespace qd
