// The engine's clock, with all that is due on it: one-shot timers and transitions.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "engine/duration.h"
#include "engine/lifetime.h"
#include "engine/node.h"

namespace qd {

enum class Easing { Linear, InSine, OutSine, InOutSine, OutCubic, InOutExpo };

// Where a transition takes a node. A property that is left out is left alone.
struct Transition {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> rotation;
  std::optional<double> xScale;
  std::optional<double> yScale;
  std::optional<double> alpha;
  Duration time = 500ms;
  Duration delay = 0ms;
  Easing easing = Easing::Linear;
  std::function<void()> onStart;
  std::function<void()> onComplete;
};

// Runs what falls due in order of due time, then of creation, with the clock standing at that due time. A chain of
// steps therefore takes the same time at any frame rate.
class Timeline {
 public:
  Duration now() const { return now_; }

  // Even with no delay, the action runs only after the event under way.
  void after(const Owner& owner, Duration delay, std::function<void()> action);
  void cancelAllTimers();

  // When its delay ends, a transition reads its start values and takes its properties away from all earlier
  // transitions of the node, running or still waiting. Those keep their other properties and their callbacks. So the
  // steps of a sequence are made in the order in which they play.
  void animate(Node& node, Transition transition);

  // Stops the node's transitions where they are, without their callbacks.
  void cancel(const Node& node);

  // Whether a transition of the node is running or waiting.
  bool isAnimating(const Node& node) const;

  // Runs the next thing that is due by `limit` and answers true, or else moves the clock to `limit`.
  bool runNext(Duration limit);

  // How long nothing will change: zero while a transition runs, none when nothing at all is due.
  std::optional<Duration> timeAtRest() const;

 private:
  using Id = std::uint64_t;

  struct Motion {
    Weak<Node> node;
    Transition to;
    Transition from;
    std::optional<Duration> startedAt;
  };

  void moveClockTo(Duration time);
  void step(Id id);
  void start(Id id, Node& node, Motion& motion);

  Duration now_{};
  Id nextId_ = 0;
  // An entry without a hook is the start or the end of the motion with its id.
  std::map<std::pair<Duration, Id>, std::optional<Hook<>>> due_;
  std::map<Id, Motion> motions_;
};

}  // namespace qd
