// Buttons made of sheet frames. They only look the part: the screen that makes one says what a touch on it does.
#pragma once

#include <functional>
#include <string_view>

#include "engine/shapes.h"
#include "ui/image_factory.h"

namespace qd {

// One frame that darkens under the finger, with an optional label laid over it.
class SheetButton : public Group {
 public:
  SheetButton(const ImageFactory& images, std::string_view frameName);

  void setAnchorX(double anchorX);

  // Lays a frame on the button, shifted left by `offset` of the button's width.
  void addImgText(std::string_view frameName, double offset);

  bool handleTouch(const Touch& touch) override;

 private:
  void addToBothStates(std::string_view frameName, double shift, double pressedShade);

  const ImageFactory& images_;
  bool no_down_;
  Group& upState_ = add();
  Group& downState_ = add();  // a dark silhouette over the up state
  std::vector<Image*> parts_;
};

// Two frames, of which its screen shows one at a time.
class StateButton : public Group {
 public:
  StateButton(const ImageFactory& images, std::string_view upFrame, std::string_view downFrame);

  void setActive(bool isActive);

 private:
  Image& imgUpState_;
  Image& imgDownState_;
};

// Makes a node consume every touch, and run the action on those of the one phase.
void actOn(Node& node, Phase phase, std::function<void()> action);

}  // namespace qd
