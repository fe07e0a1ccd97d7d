// The base of every scene and overlay of the app.
#pragma once

#include <functional>

#include "core/scene_names.h"
#include "engine/scenes.h"
#include "ui/toolkit.h"

namespace qd {

class Screen : public Scene, public Toolkit {
 public:
  explicit Screen(const Toolkit& toolkit) : Toolkit(toolkit) {}

  // A step that belongs to this screen: it is dropped if the screen has gone by then.
  void after(Duration delay, std::function<void()> step) const {
    engine().timeline.after(*this, delay, std::move(step));
  }

 protected:
  Director& scenes() const { return engine().scenes; }
};

}  // namespace qd
