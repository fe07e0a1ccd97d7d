/*
 * Builds buttons from sheet frames and sets what a touch on a node does. A SheetButton holds each
 * of its frames twice, once as it is and once as a black, partly transparent copy above it, which
 * shows from the touch's beginning to its end. A StateButton switches between two different frames
 * instead, and starts with the first.
 */
#include "ui/button_factory.h"

#include <algorithm>
#include <array>

namespace qd {
namespace {

constexpr double kPressedShade = 0.4;
constexpr double kLabelledPressedShade = 0.2;

// These act as soon as they are touched, or are gone by the time the finger lifts.
constexpr std::array<std::string_view, 6> kWithoutPressedLook{
    "menu_pas_", "hint_pas_", "bito_btn_", "beru_btn_", "dostatochno_btn_", "hodit_btn_",
};

// Both sides are completed before the comparison, so a name passed with its layout word already on
// it matches as well.
bool hasPressedLook(const ImageFactory& images, std::string_view frameName) {
  const std::string name = images.fullName(frameName);
  return std::ranges::none_of(kWithoutPressedLook,
                              [&](std::string_view base) { return images.fullName(base) == name; });
}

}  // namespace

SheetButton::SheetButton(const ImageFactory& images, std::string_view frameName)
    : images_(images), no_down_(!hasPressedLook(images, frameName)) {
  downState_.isVisible = false;
  addToBothStates(frameName, 0, kPressedShade);
}

// Applies to the parts of both states, so that the silhouette stays exactly over the button.
void SheetButton::setAnchorX(double anchorX) {
  for (Image* part : parts_) part->anchor.x = anchorX;
}

void SheetButton::addImgText(std::string_view frameName, double offset) {
  // The first part is the button's own frame, so an offset of 0.1 on a button 200 wide puts the
  // label at x = -20.
  addToBothStates(frameName, -offset * parts_.front()->width(), kLabelledPressedShade);
}

bool SheetButton::handleTouch(const Touch& touch) {
  if (!no_down_) {
    if (touch.phase == Phase::Began) downState_.isVisible = true;
    if (touch.phase == Phase::Ended) downState_.isVisible = false;
  }
  return Group::handleTouch(touch);
}

void SheetButton::addToBothStates(std::string_view frameName, double shift, double pressedShade) {
  for (Group* state : {&upState_, &downState_}) {
    parts_.push_back(&images_.newImageRectFromImageSheet(*state, frameName));
    parts_.back()->x = shift;
  }
  // Recolours the earlier parts too: a label lowers the frame's shade from 0.4 to 0.2, and where
  // both overlap they darken by 1 - 0.8 * 0.8 = 0.36.
  for (Image* part : parts_) {
    if (part->parent() == &downState_) part->color = kBlack.withAlpha(pressedShade);
  }
}

StateButton::StateButton(const ImageFactory& images, std::string_view upFrame, std::string_view downFrame)
    : imgUpState_(images.newImageRectFromImageSheet(*this, upFrame)),
      imgDownState_(images.newImageRectFromImageSheet(*this, downFrame)) {
  setActive(false);
}

void StateButton::setActive(bool isActive) {
  imgUpState_.isVisible = !isActive;
  imgDownState_.isVisible = isActive;
}

// Replaces the handler the node had, so a node answers to one action in one phase, that of the
// latest call.
void actOn(Node& node, Phase phase, std::function<void()> action) {
  node.onTouch = [phase, action = std::move(action)](const Touch& touch) {
    if (touch.phase == phase) action();
    return true;
  };
}

}  // namespace qd
