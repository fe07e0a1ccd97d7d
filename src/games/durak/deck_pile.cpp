/*
 * Keeps the deck as a list of cards and shows it as a tilted pile with a counter, which gives way
 * to the trump sign when the list is empty. Dealing takes cards from either end, and undoing puts
 * them back by index. showMainLear has to come before refreshSign and takeBack, because it creates
 * the sign that they use.
 */
#include "games/durak/deck_pile.h"

#include <algorithm>

#include "tables/drossiks/trump_sign.h"

namespace qd::durak {

DeckPile::DeckPile(const Toolkit& toolkit)
    : toolkit_(toolkit),
      deckCounter_(add()),
      counterText_(toolkit.addText(deckCounter_, "", plainText(toolkit.pick({.pad = 10, .phone = 20})))) {
  Image& badge = toolkit.addImage(deckCounter_, "round_bg_");
  badge.toBack();
  deckCounter_.moveTo(place() - toolkit.pick<Point>({.pad = {0.35, 1.7}, .phone = {0.08, 0.6}}) * badge.width());
}

Card& DeckPile::takeFirst() {
  Card& card = *cards.front();
  cards.erase(cards.begin());
  return card;
}

Card& DeckPile::takeLast() {
  Card& card = *cards.back();
  cards.pop_back();
  return card;
}

void DeckPile::takeBack(Card& card, std::size_t index, Transition flight) {
  cards.insert(cards.begin() + static_cast<std::ptrdiff_t>(index), &card);
  refreshSign();
  // The list has the card at once, but the counter waits for the flight to start. This replaces
  // any onStart that the caller has set.
  flight.onStart = [this, &card, time = flight.time] {
    refreshCounter();
    card.close(time);
  };
  card.fly(place(), angle(), kCardScale, std::move(flight));
}

Card& DeckPile::showMainLear(std::size_t index) {
  // The card that was last takes the trump card's old place, so no card is lost or doubled.
  std::swap(cards.at(index), cards.back());
  Card& card = *cards.back();
  card.toFront();
  card.fly(offsetByCards(0.55, 0.3), 0, kCardScale, {.time = 300ms, .onComplete = [&card] { card.open(200ms); }});
  toolkit_.play(Sound::p_s8);

  basicLearIndicator_ = &addTrumpSign(toolkit_, *this, card.face.lear);
  basicLearIndicator_->moveTo(place() + Point{0.2, -0.1} * basicLearIndicator_->width());
  refreshSign();
  return card;
}

void DeckPile::MainLearToBack() {
  Card& card = *cards.back();
  card.toBack();
  card.fly(tuckedPlace(), tuckedAngle(), kCardScale, {.time = 500ms});
  toolkit_.play(Sound::p_s9);
}

void DeckPile::refreshSign() {
  basicLearIndicator_->isVisible = cards.empty();
  deckCounter_.isVisible = !cards.empty();
}

double DeckPile::rightEdge() const {
  // The last card serves as the measure, so the deck must not be empty.
  const Box card = Box::around({}, cards.back()->faceSize());
  const auto edgeAt = [&card](Point place, double angle) {
    return Transform::of(place, angle, kCardScale, kCardScale)(card).right;
  };
  const double counter = deckCounter_.x + deckCounter_.width() / 2;
  return std::max({edgeAt(place(), angle()), edgeAt(tuckedPlace(), tuckedAngle()), counter});
}

Point DeckPile::offsetByCards(double across, double up) const {
  return place() + Point{across * cards.back()->width(), -up * cards.back()->height()};
}

}  // namespace qd::durak
