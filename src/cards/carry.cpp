/*
 * Moves a stack of cards with the finger by keeping the offset that grasp measured between the
 * touch and the first card. grasp needs at least one card.
 */
#include "cards/carry.h"

namespace qd {
namespace {

constexpr double kSteadyStep = 3;  // a smaller move does not tilt the cards
constexpr double kTiltPerUnit = 2;
constexpr double kHangingStep = 10;

}  // namespace

void Carry::pickUp(std::vector<Card*> cards, const Touch& touch, double scale) {
  grasp(std::move(cards), touch, scale);
  follow(touch);
}

void Carry::grasp(std::vector<Card*> cards, const Touch& touch, double scale) {
  cards_ = std::move(cards);
  scale_ = scale;
  for (Card* card : cards_) {
    toolkit_.stopAnimations(*card);
    card->toFront();
  }
  grip_ = touch.position - cards_.front()->position();
  toolkit_.engine().stage.setFocus(*cards_.front());
}

void Carry::follow(const Touch& touch) {
  const Point cardPlace = touch.position - grip_;
  // Taken before the cards move: a step of 5 tilts them by 10, one of 3 not at all.
  const double step = cardPlace.x - cards_.front()->x;
  for (std::size_t place = 0; auto* card : cards_) {
    card->moveTo(cardPlace + Point{0, hangOf(place++)});
    card->rotation = std::abs(step) > kSteadyStep ? step * kTiltPerUnit : 0;
    card->setScale(scale_);
    card->posSoftShadow();
  }
}

// Places 0, 1 and 2 hang 0, 20 and 30 below the first card.
double Carry::hangOf(std::size_t place) { return place == 0 ? 0 : static_cast<double>(place + 1) * kHangingStep; }

void Carry::release() {
  if (!isEmpty()) toolkit_.engine().stage.releaseFocus();
  cards_.clear();
}

}  // namespace qd
