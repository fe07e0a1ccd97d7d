// The user's moves: a lead is picked by taps and played by a button, an answer is dragged card by card.
#include <algorithm>

#include "games/bura/game_bura.h"

namespace qd::bura {
namespace {

constexpr double kDropReach = 0.3;  // from the centre of a card to beat, in card heights

}  // namespace

void Table::onCardTouch(Card& card, const Touch& touch) {
  if (touch.isRelease() && carry.isLedBy(card)) {
    carry.release();
    respondWith(card);
    return;
  }
  if (touch.phase != Phase::Began || !playerCanDrop_ || !user().hand.holds(card)) return;

  if (!trick_.isEmpty()) {
    carry.pickUp({&card}, touch, kCardScaleTaken);
  } else if (std::ranges::count(selectedCards_, &card) > 0) {
    unSelectPlayerCardForTurn(card);
    play(Sound::p_s9);
  } else {
    selectPlayerCardForTurn(card);
    play(Sound::p_s8);
  }
}

// A card that cannot be led with those selected takes their place.
void Table::selectPlayerCardForTurn(Card& card) {
  Faces together = facesOf(selectedCards_);
  together.push_back(card.face);
  if (!isLead(together)) {
    while (!selectedCards_.empty()) unSelectPlayerCardForTurn(*selectedCards_.back());
  }
  selectedCards_.push_back(&card);
  user().raise(card, fanOf(user()), [this] { moveButton_->isVisible = true; });
}

void Table::unSelectPlayerCardForTurn(Card& card) {
  std::erase(selectedCards_, &card);
  if (selectedCards_.empty()) moveButton_->isVisible = false;
  user().lower(card, fanOf(user()));
}

void Table::leadSelection() {
  moveButton_->isVisible = false;
  dropCards({.cards = facesOf(std::exchange(selectedCards_, {}))});
}

// The card is played whether or not it beats the one that it was dropped on.
void Table::respondWith(const Card& card) {
  if (const std::optional<std::size_t> place = placeUnder(card)) {
    trick_.cover(user().index, *place, card.face, trump_);
    finishPlay({card.face});
  } else {
    play(Sound::p_s8);
    layOutHand(user(), fanOf(user()));
  }
}

// The first card to beat that is within reach and not yet covered.
std::optional<std::size_t> Table::placeUnder(const Card& card) const {
  const Faces targets = trick_.toBeat();
  for (std::size_t place = 0; place < targets.size(); ++place) {
    const double gap = distance(card.position(), cardOf(targets[place]).position());
    if (!trick_.isCovered(place) && gap < kDropReach * card.faceSize().height) return place;
  }
  return std::nullopt;
}

}  // namespace qd::bura
