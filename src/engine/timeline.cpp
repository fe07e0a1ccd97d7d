/*
 * Keeps a queue ordered by due time, then by id, and runs one entry per call of `runNext`. A
 * timer's entry holds its action. A transition has one entry for its start and, once started,
 * another for its end, both under the id of its motion; in between, each move of the clock sets
 * the node's values. Cancelling removes only the motion, and the entry left behind finds nothing
 * to do. Callbacks may add or cancel anything, so an entry leaves the queue before it runs.
 */
#include "engine/timeline.h"

#include <algorithm>
#include <array>

namespace qd {
namespace {

struct Property {
  double Node::*value;
  std::optional<double> Transition::*target;
};

// Interpolation, start values and the takeover from earlier transitions all loop over this table,
// so a property that is not in it would never move.
constexpr std::array kProperties{
    Property{&Node::x, &Transition::x},
    Property{&Node::y, &Transition::y},
    Property{&Node::rotation, &Transition::rotation},
    Property{&Node::xScale, &Transition::xScale},
    Property{&Node::yScale, &Transition::yScale},
    Property{&Node::alpha, &Transition::alpha},
};

double ease(Easing easing, double t) {
  // Makes both ends exact: the InOutExpo formula gives 2^-11 at 0, not 0.
  if (t <= 0 || t >= 1) return t;
  switch (easing) {
    case Easing::Linear: return t;
    case Easing::InSine: return 1 - std::cos(t * std::numbers::pi / 2);
    case Easing::OutSine: return std::sin(t * std::numbers::pi / 2);
    case Easing::InOutSine: return (1 - std::cos(t * std::numbers::pi)) / 2;
    case Easing::OutCubic: return 1 - std::pow(1 - t, 3);
    case Easing::InOutExpo: return t < 0.5 ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
  }
  return t;
}

void interpolate(Node& node, const Transition& from, const Transition& to, Duration elapsed) {
  // The comparison also keeps a time of zero out of the division. Halfway through, OutCubic turns
  // 0.5 into 0.875.
  const double progress = elapsed >= to.time ? 1 : std::chrono::duration<double>(elapsed) / to.time;
  const double eased = ease(to.easing, progress);
  for (const auto [value, target] : kProperties) {
    if (to.*target) node.*value = std::lerp(*(from.*target), *(to.*target), eased);
  }
}

}  // namespace

void Timeline::after(const Owner& owner, Duration delay, std::function<void()> action) {
  // A negative delay would set the clock back. Timers and transitions share one run of ids, so
  // those due together go in the order they were made.
  due_.emplace(std::pair(now_ + std::max(delay, 0ms), nextId_++), Hook<>(owner, std::move(action)));
}

void Timeline::cancelAllTimers() {
  // Entries without a hook belong to transitions, which would never start or end without them.
  std::erase_if(due_, [](const auto& entry) { return entry.second.has_value(); });
}

void Timeline::animate(Node& node, Transition transition) {
  const Id id = nextId_++;
  due_.emplace(std::pair(now_ + std::max(transition.delay, 0ms), id), std::nullopt);
  motions_.emplace(id, Motion{.node = Weak(node), .to = std::move(transition)});
}

void Timeline::cancel(const Node& node) {
  std::erase_if(motions_, [&](const auto& entry) { return entry.second.node.get() == &node; });
}

bool Timeline::isAnimating(const Node& node) const {
  return std::ranges::any_of(motions_, [&](const auto& entry) { return entry.second.node.get() == &node; });
}

bool Timeline::runNext(Duration limit) {
  if (due_.empty() || due_.begin()->first.first > limit) {
    moveClockTo(limit);
    return false;
  }
  const auto entry = due_.extract(due_.begin());
  const auto [time, id] = entry.key();
  // The clock moves first, so the action sees its own due time and the nodes as they are at that
  // moment.
  moveClockTo(time);
  if (const std::optional<Hook<>>& timer = entry.mapped()) {
    (*timer)();
  } else {
    step(id);
  }
  return true;
}

std::optional<Duration> Timeline::timeAtRest() const {
  const auto isRunning = [](const auto& entry) { return entry.second.startedAt && entry.second.node.get(); };
  if (std::ranges::any_of(motions_, isRunning)) return 0ms;
  if (due_.empty()) return std::nullopt;
  // The entry of a cancelled transition still counts, so the answer may be shorter than the true
  // rest.
  return due_.begin()->first.first - now_;
}

void Timeline::moveClockTo(Duration time) {
  if (time == now_) return;
  now_ = time;
  for (const auto& [id, motion] : motions_) {
    if (!motion.startedAt) continue;
    if (Node* const node = motion.node.get()) interpolate(*node, motion.from, motion.to, now_ - *motion.startedAt);
  }
}

void Timeline::step(Id id) {
  const auto found = motions_.find(id);
  // The transition was cancelled.
  if (found == motions_.end()) return;
  Node* const node = found->second.node.get();
  if (node && !found->second.startedAt) {
    start(id, *node, found->second);
    return;
  }

  // Taken out before the callback, which may then animate or cancel the same node; `isAnimating`
  // no longer counts this motion.
  const auto ended = motions_.extract(found);
  if (!node) return;
  const Motion& motion = ended.mapped();
  // Needed for a transition of no length: it ends in the instant it starts, and `moveClockTo` does
  // nothing then.
  interpolate(*node, motion.from, motion.to, motion.to.time);
  if (motion.to.onComplete) motion.to.onComplete();
}

void Timeline::start(Id id, Node& node, Motion& motion) {
  // Earlier means made earlier, whichever started first. If one moves x and alpha and a later one
  // x, the first goes on with alpha alone.
  for (auto earlier = motions_.begin(); earlier->first != id; ++earlier) {
    if (earlier->second.node.get() != &node) continue;
    for (const Property& property : kProperties) {
      if (motion.to.*property.target) (earlier->second.to.*property.target).reset();
    }
  }
  // Reads all properties, wanted or not, so `interpolate` finds a start value for each target.
  for (const auto [value, target] : kProperties) motion.from.*target = node.*value;
  motion.startedAt = now_;
  // Queued before `onStart`, after which `motion` may no longer exist.
  due_.emplace(std::pair(now_ + std::max(motion.to.time, 0ms), id), std::nullopt);

  // Taken out first, because the callback may cancel the motion that holds it.
  if (const auto onStart = std::exchange(motion.to.onStart, nullptr)) onStart();
}

}  // namespace qd
