/*
 * Schedules the whole opening on the engine's timeline and returns without waiting for it.
 * playSplash works out a start and a removal time, and the rest hangs on these two: addLogos
 * builds a hidden group that appears, fades out and is then removed, after which the logo scene
 * opens and, last, onEnd runs. Times alone keep these steps in order, so a change to one duration
 * must preserve it.
 */
#include "app/splash.h"

#include "core/scene_names.h"
#include "engine/shapes.h"
#include "ui/palette.h"

namespace qd {
namespace {

constexpr Duration kDelay = 50ms;
constexpr Duration kLargestArtDelay = 2200ms;
constexpr Duration kHoldTime = 2510ms + 1500ms;
constexpr Duration kFadeOutTime = 1000ms;
// The fade ends 1000 ms after the hold, so the group is removed 10 ms after it has turned
// invisible.
constexpr Duration kRemovalTime = kHoldTime + 1010ms;
constexpr Duration kLogoSceneDelay = 50ms;
constexpr Duration kHandOverDelay = 3380ms;

// A logo is shown at half the pixel size of its base picture, whichever resolution is drawn.
Image& addLogo(const Engine& engine, Group& parent, const std::string& name) {
  // A base picture of 600 by 200 pixels gives a logo of 300 by 100, whatever the size of the
  // sprite found.
  const Size pixels = engine.ports.pictures.sizeFromHeader(engine.ports.folders.resources / name).value_or(Size{});
  const auto sprite = std::make_shared<const Sprite>(Sprite{.picture = engine.findPicture(name)});
  return parent.add<Image>(sprite, pixels * 0.5);
}

// Builds the logos hidden, and lets them appear at `start`.
Group& addLogos(Global& global, Duration start) {
  Engine& engine = global.engine;
  Group& logos = engine.stage.topLayer.add();
  Rect& backdrop = logos.add<Rect>(engine.display.size, kNightPurple);
  Image& maker = addLogo(engine, logos, "textures/brindlow.png");
  Image& partner = addLogo(engine, logos, "textures/trelso.png");
  for (const auto& part : logos.children()) {
    part->moveTo(global.centre());
    part->alpha = 0;
  }
  // Must follow the loop, which has just centred it: the partner starts beyond the right edge and
  // slides in.
  partner.x = global.sW + 50;

  Timeline& timeline = engine.timeline;
  logos.isVisible = false;
  timeline.after(logos, start, [&engine, &logos] {
    logos.isVisible = true;
    engine.ports.audio.stream("sounds/logo.mp3");
  });
  timeline.animate(maker, {.alpha = 1, .time = 2000ms, .delay = start});
  timeline.animate(backdrop, {.alpha = 1, .time = 1500ms, .delay = start});
  timeline.animate(
      partner, {.x = global.centerX + 142.5, .alpha = 1, .time = 1500ms, .delay = start, .easing = Easing::InOutExpo});
  timeline.animate(logos, {.alpha = 0, .time = kFadeOutTime, .delay = start + kHoldTime});
  return logos;
}

}  // namespace

void playSplash(Global& global, std::function<void()> onEnd) {
  Engine& engine = global.engine;
  // At scale 2 the start is at 2250 ms, the removal at 7270 ms and the hand-over at 10650 ms;
  // otherwise they are at 50, 5070 and 8450 ms.
  const Duration start = kDelay + (global.scale == 2 ? kLargestArtDelay : 0ms);
  const Duration removal = start + kRemovalTime;

  Group& logos = addLogos(global, start);
  engine.timeline.after(logos, removal, [&logos] { logos.remove(); });
  // Bound to the engine, since the group is gone by then.
  engine.timeline.after(engine, removal + kLogoSceneDelay, [&engine] {
    engine.stage.background = kWhite;
    engine.scenes.goTo(scene::kLogo);
  });
  engine.timeline.after(engine, removal + kHandOverDelay, std::move(onEnd));
}

}  // namespace qd
