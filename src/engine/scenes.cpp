/*
 * Runs the scene and the overlay as two slots with the same life cycle. Showing fills a slot,
 * hands the view to a stage layer and may fade it in; hiding empties the slot and parks the scene
 * in `hidden_` until `sweep`.
 */
#include "engine/scenes.h"

namespace qd {

void Director::goTo(std::string name, Fade fade) {
  stage_.interruptTouch();
  hide(overlay_);
  hide(scene_);
  show(scene_, stage_.sceneLayer, std::move(name), fade);
}

void Director::removeScene(const std::string& name) {
  if (scene_.name == name) hide(scene_);
}

void Director::showOverlay(std::string name, Fade fade) {
  stage_.interruptTouch();
  // Read before `hide` resets the slot, so that the replacement inherits the flag.
  const bool replacesOnlyWayOn = overlay_.isOnlyWayOn;
  hide(overlay_);
  show(overlay_, stage_.overlayLayer, std::move(name), fade);
  overlay_.isOnlyWayOn |= replacesOnlyWayOn;
}

void Director::hideOverlay(Fade fade) {
  if (!overlay_.scene || fade.time == 0ms) {
    hide(overlay_);
    return;
  }
  // A second call during the fade changes nothing, and the final `hide` sees the flag and does not
  // call `willHide` again.
  if (std::exchange(overlay_.isLeaving, true)) return;
  Scene& overlay = *overlay_.scene;
  overlay_.isFading = true;
  overlay.willHide();
  timeline_.cancel(overlay.view);
  timeline_.animate(overlay.view, {.alpha = 0, .time = fade.time, .onComplete = [this] { hide(overlay_); }});
}

void Director::show(Slot& slot, Group& layer, std::string name, Fade fade) {
  std::unique_ptr<Scene> made = makeScene(name);
  Scene& scene = *made;
  slot = {.name = std::move(name),
          .scene = std::move(made),
          .isFading = fade.time > 0ms,
          .isOnlyWayOn = !scene.canBeInterrupted()};
  // Only ownership moves: `scene.view` still refers to the same group.
  layer.adopt(std::move(scene.unshownView_));
  scene.willShow();
  if (!slot.isFading) {
    scene.didShow();
    return;
  }
  const auto arrive = [&slot, &scene] {
    slot.isFading = false;
    scene.didShow();
  };
  scene.view.alpha = 0;
  timeline_.animate(scene.view, {.alpha = 1, .time = fade.time, .onComplete = arrive});
}

void Director::hide(Slot& slot) {
  // The slot is emptied before the callbacks run, so one that changes scenes cannot hide this
  // scene twice.
  Slot gone = std::exchange(slot, {});
  if (!gone.scene) return;
  if (!gone.isLeaving) gone.scene->willHide();
  gone.scene->didHide();
  gone.scene->endLife();
  gone.scene->view.remove();
  hidden_.push_back(std::move(gone.scene));
}

}  // namespace qd
