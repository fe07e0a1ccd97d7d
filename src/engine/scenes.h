// Scenes, and the director that shows one of them at a time with at most one modal overlay above it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/stage.h"
#include "engine/timeline.h"

namespace qd {

// A screen or an overlay. It is built afresh for every showing, and destroyed after the event that hides it.
class Scene : public Owner {
 public:
  virtual ~Scene() = default;

  virtual void willShow() {}
  virtual void didShow() {}  // after the fade, if there is one
  virtual void willHide() {}
  virtual void didHide() {}

  // Whether another overlay may take this one's place unasked. Not so when it is the user's only way on.
  virtual bool canBeInterrupted() const { return true; }

 private:
  friend class Director;
  std::unique_ptr<Group> unshownView_ = std::make_unique<Group>();

 protected:
  Group& view = *unshownView_;
};

// The effect of a change of scene; with no time there is none.
struct Fade {
  Duration time{};
};

class Director {
 public:
  using SceneMaker = std::function<std::unique_ptr<Scene>(const std::string& name)>;

  Director(Stage& stage, Timeline& timeline) : stage_(stage), timeline_(timeline) {}

  SceneMaker makeScene;

  // Closes the overlay and removes the scene shown, even if it has the same name.
  void goTo(std::string name, Fade fade = {});
  void removeScene(const std::string& name);

  // Replaces the overlay shown.
  void showOverlay(std::string name, Fade fade = {});
  void hideOverlay(Fade fade = {});

  // Empty and null while there is none.
  const std::string& sceneName() const { return scene_.name; }
  const std::string& overlayName() const { return overlay_.name; }
  Scene* scene() const { return scene_.scene.get(); }
  Scene* overlay() const { return overlay_.scene.get(); }

  bool isFading() const { return scene_.isFading || overlay_.isFading; }

  // Whether an overlay may be shown unasked. Not over one that cannot be interrupted, nor over any that was opened from
  // such a one, since it holds the only way back there.
  bool canInterrupt() const { return !overlay_.isOnlyWayOn; }

  // Destroys the scenes that were hidden during the event just ended.
  void sweep() { hidden_.clear(); }

 private:
  struct Slot {
    std::string name;
    std::unique_ptr<Scene> scene;
    bool isFading = false;
    bool isLeaving = false;
    bool isOnlyWayOn = false;
  };

  void show(Slot& slot, Group& layer, std::string name, Fade fade);
  void hide(Slot& slot);

  Stage& stage_;
  Timeline& timeline_;
  Slot scene_;
  Slot overlay_;
  std::vector<std::unique_ptr<Scene>> hidden_;
};

}  // namespace qd
