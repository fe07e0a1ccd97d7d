/*
 * Builds a card from nested groups so that its movements do not disturb one another: the card
 * itself carries place, angle and scale, body_ narrows in a flip, and leaf_ hops. A flip runs in
 * two halves, with showSide swapping the sides between them. The hard shadow depends on both
 * lifting and flipping, so setLifted and turn share isLifted_ and the state of leaf_'s animation.
 */
#include "cards/card.h"

#include "cards/card_image.h"

namespace qd {
namespace {

constexpr double kEdgeOnScale = 0.1;
constexpr double kHop = 10;
constexpr double kShadowReach = 6;
constexpr double kVeilAlpha = 0.5;

}  // namespace

// addHardShadow and addBack run among the initialisers and read toolkit_, deck_ and leaf_, so
// these must stay declared ahead of the images made with them.
Card::Card(const Toolkit& toolkit, Face cardFace, Deck deck)
    : face(cardFace),
      toolkit_(toolkit),
      deck_(deck),
      shadow_soft_(toolkit.addImage(*this, deck == Deck::Drossiks ? "shadow_big_card_drx_" : "shadow_big_card_pas_")),
      body_(add()),
      shadow_hard_(addHardShadow(body_)),
      leaf_(body_.add()),
      front_(newCardImage(toolkit, leaf_, {.face = face, .isDrx = deck == Deck::Drossiks})),
      back_(&addBack()) {
  // That shadow is exactly as large as the card, and would not show.
  if (deck == Deck::Drossiks) shadow_hard_.setScale(toolkit.pick({.pad = 1.004, .phone = 1.01}));
  setLifted(false);
  showSide();
}

void Card::refreshBack() {
  Image& back = addBack();
  back.isVisible = back_->isVisible;
  std::exchange(back_, &back)->remove();
}

void Card::setFaceTop(std::string_view frame) {
  if (frame == faceTopFrame_) return;
  faceTopFrame_ = frame;
  if (faceTop_) std::exchange(faceTop_, nullptr)->remove();
  if (frame.empty()) return;
  faceTop_ = &toolkit_.images.newImageRectFromCardSheet(leaf_, frame);
  // Lines up the top edges: a strip 20 high on a face 100 high moves to -40.
  faceTop_->y = (faceTop_->height() - front_.height()) / 2;
  showSide();
}

void Card::setLifted(bool isLifted) {
  isLifted_ = isLifted;
  shadow_soft_.isVisible = isLifted;
  // While leaf_ is animated the shadow stays hidden; the last step of the flip calls this again to
  // bring it back.
  shadow_hard_.isVisible = !isLifted && !toolkit_.engine().timeline.isAnimating(leaf_);
}

void Card::posSoftShadow() {
  const Point centre = toolkit_.global.centre();
  // With the screen's centre at x = 160, a card at 240 shifts its shadow by 0.5 * 6 = 3.
  shadow_soft_.moveTo(Point{x / centre.x - 1, y / centre.y - 1} * kShadowReach);
}

void Card::setVeiled(bool isOn) {
  if (dark_) std::exchange(dark_, nullptr)->remove();
  if (!isOn) return;
  dark_ = &addHardShadow(leaf_);
  dark_->alpha = kVeilAlpha;
}

void Card::fly(Point place, double angle, double scale, Transition timing) {
  timing.x = place.x;
  timing.y = place.y;
  timing.rotation = angle;
  timing.xScale = timing.yScale = scale;
  toolkit_.stopAnimations(*this);
  toolkit_.animate(*this, std::move(timing));
}

Image& Card::addUnderlay(std::string_view frame) {
  Image& underlay = toolkit_.addImage(body_, frame);
  leaf_.toFront();
  return underlay;
}

void Card::turn(bool faceUp, Duration time) {
  // With no time the call goes on even for the same side, which cuts a running flip short.
  if (faceUp == isOpen_ && time > 0ms) return;
  isOpen_ = faceUp;
  toolkit_.stopAnimations(body_);
  toolkit_.stopAnimations(leaf_);
  // A stopped flip may have left the card narrow or raised.
  body_.xScale = 1;
  leaf_.y = 0;
  shadow_hard_.isVisible = !isLifted_;
  if (time == 0ms) {
    showSide();
    return;
  }

  const Duration half = time / 2;
  // Of 200 ms, the first 100 narrow the card to a tenth, then the sides change places and the rest
  // widens it again.
  toolkit_.animate(body_, {.xScale = kEdgeOnScale, .time = half, .onComplete = [this] { showSide(); }});
  toolkit_.animate(body_, {.xScale = 1, .time = half, .delay = half});
  const bool staysDown = deck_ == Deck::Drossiks && faceUp;
  if (staysDown && opensOnItsShadow) return;

  shadow_hard_.isVisible = false;
  // A Drossik card that opens does not hop, yet the animation still runs, from 0 to 0: it tells
  // setLifted that a flip is under way, and its end restores the shadow.
  toolkit_.animate(leaf_, {.y = staysDown ? 0 : -kHop, .time = half});
  toolkit_.animate(leaf_, {.y = 0, .time = half, .delay = half, .onComplete = [this] { setLifted(isLifted_); }});
}

void Card::showSide() {
  front_.isVisible = isOpen_;
  if (faceTop_) faceTop_->isVisible = isOpen_;
  back_->isVisible = !isOpen_;
}

Image& Card::addBack() {
  const auto design = static_cast<int>(toolkit_.global.saves.data().rubaska_pas);
  return newCardImage(toolkit_, leaf_, {.isDrx = deck_ == Deck::Drossiks, ._back_type = design});
}

Image& Card::addHardShadow(Group& parent) const {
  return toolkit_.addImage(parent, deck_ == Deck::Drossiks ? "shadow_card_drx_" : "shadow_card_pas_");
}

}  // namespace qd
