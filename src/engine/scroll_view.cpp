/*
 * Turns a touch, its moves and its release into motion of `content.y`, which comes to rest between
 * `-range()` and 0. A touch takes the stage's focus and stops the content, `drag` moves it and
 * samples the finger's speed, and `letGo` bounces it, throws it or leaves it. Throws, bounces and
 * wheel steps are transitions on the content, so a new touch or notch cancels them before it acts.
 * `wheelGoal_` holds where the latest glide will come to rest.
 */
#include "engine/scroll_view.h"

#include <numeric>

namespace qd {
namespace {

constexpr double kResistance = 0.35;  // how much of a drag beyond an end moves the content
constexpr double kMaxOvershoot = 30;
constexpr Duration kCoastTime = 900ms;
constexpr Duration kOvershootTime = 120ms;
constexpr Duration kBounceTime = 300ms;
constexpr Duration kStillTime = 100ms;  // a finger that has rested this long throws nothing
constexpr double kWheelStep = 40;
constexpr Duration kWheelTime = 150ms;
constexpr double kBarWidth = 4;
constexpr double kMinBarHeight = 16;

double inMilliseconds(Duration time) { return static_cast<double>(time.count()); }

}  // namespace

ScrollView::ScrollView(Engine& engine, Size size, std::shared_ptr<const Sprite> barSprite)
    : engine_(engine), size_(size), barSprite_(std::move(barSprite)) {}

void ScrollView::collectHits(Point point, std::vector<Node*>& hits) {
  if (isSeen() && bounds().contains(toParent().inverse(point))) hits.push_back(this);
}

bool ScrollView::handleTouch(const Touch& touch) {
  if (touch.phase == Phase::Began) {
    engine_.stage.setFocus(*this);
    // Drops the callback of an overshoot too, so the content stays where the finger caught it.
    engine_.timeline.cancel(content);
    fingerY_ = sampleY_ = touch.position.y;
    sampleTime_ = engine_.timeline.now();
    velocity_ = 0;
  } else if (engine_.stage.hasFocus(*this)) {
    touch.isRelease() ? letGo() : drag(touch.position.y);
  }
  return true;
}

bool ScrollView::handleWheel(double notches) {
  if (engine_.stage.hasFocus(*this)) return true;
  // Quick notches add up on the goal, not on the place reached: two of -1 from 0 aim at -40, then
  // -80. This must be asked before the cancel, which would make the answer false.
  if (!engine_.timeline.isAnimating(content)) wheelGoal_ = content.y;
  engine_.timeline.cancel(content);
  glideTo(clamped(wheelGoal_ + notches * kWheelStep), kWheelTime);
  return true;
}

void ScrollView::drag(double fingerY) {
  const double step = fingerY - std::exchange(fingerY_, fingerY);
  // The place before the step decides, so the step that crosses an end counts in full. From 5
  // above the top, a drag of 10 moves 3.5.
  content.y += content.y == clamped(content.y) ? step : step * kResistance;

  const Duration elapsed = engine_.timeline.now() - sampleTime_;
  // Nothing is sampled within the same instant; the distance counts in the next sample instead.
  if (elapsed == 0ms) return;
  // Half old, half new: from rest, two samples of 1 unit per millisecond give 0.5, then 0.75.
  velocity_ = std::midpoint(velocity_, (fingerY - sampleY_) / inMilliseconds(elapsed));
  sampleY_ = fingerY;
  sampleTime_ += elapsed;
}

void ScrollView::letGo() {
  if (content.y != clamped(content.y)) {
    glideTo(clamped(content.y), kBounceTime);
    return;
  }
  if (velocity_ == 0 || engine_.timeline.now() - sampleTime_ > kStillTime) return;

  // A cubic ease-out sets off at three times its mean speed, which is how the finger's speed is carried on.
  const double thrownTo = content.y + velocity_ * inMilliseconds(kCoastTime) / 3;
  const double end = clamped(thrownTo);
  if (end == thrownTo) {
    glideTo(end, kCoastTime);
    return;
  }
  // Example: at -1 unit per millisecond from -100, the throw aims at -400. With a range of 200 the
  // end is -200, and the 70 units of overshoot are cut to 30, so it turns at -230.
  const double turn = end + std::clamp((thrownTo - end) * kResistance, -kMaxOvershoot, kMaxOvershoot);
  // The same ease-out rule solved for time: 3 * -130 / -1 is 390 ms. Distance and velocity have
  // the same sign here, so the result is not negative.
  const Duration toTurn = std::max(kOvershootTime, Duration(std::lround(3 * (turn - content.y) / velocity_)));
  wheelGoal_ = end;
  engine_.timeline.animate(content, {.y = turn, .time = toTurn, .easing = Easing::OutCubic, .onComplete = [this, end] {
                                       glideTo(end, kBounceTime);
                                     }});
}

void ScrollView::glideTo(double contentY, Duration time) {
  wheelGoal_ = contentY;
  engine_.timeline.animate(content, {.y = contentY, .time = time, .easing = Easing::OutCubic});
}

void ScrollView::paintSelf(const Placement& placement, std::vector<DrawItem>& items) const {
  Placement inside = placement;
  inside.clip = placement.toScreen(bounds());
  Group::paintSelf(inside, items);
  if (range() > 0) paintBar(inside, items);
}

void ScrollView::paintBar(const Placement& placement, std::vector<DrawItem>& items) const {
  const double track = size_.height - barTop;
  // The bar is to its track as the view is to the content: 200 of 800 units on a track of 200
  // gives 50. The caller has checked that `range()` is above 0, as the next division needs.
  const double height = std::max(kMinBarHeight, track * size_.height / (size_.height + range()));
  Image bar(barSprite_, {kBarWidth, height});
  bar.anchor = {1, 0};
  bar.moveTo({size_.width, barTop + (track - height) * -clamped(content.y) / range()});
  bar.paint(placement, items);
}

}  // namespace qd
