/*
 * Moves a seat's cards to places that `placeInFan` works out from the card's index and the hand's
 * size at that moment. A card therefore has to be in `hand`, and after the hand changes
 * `setCardsPositions` has to run again.
 */
#include "tables/drossiks/seat.h"

#include <array>

namespace qd {
namespace {

constexpr Duration kPickTime = 200ms;

}  // namespace

Point Seat::beyondPlate() const {
  // Indexed by `Side`, so the order of these offsets has to match that of its values.
  constexpr std::array<Point, 4> kOutwardBySide{{{0, 100}, {-300, 0}, {0, -100}, {300, 0}}};
  return plate.position() + kOutwardBySide.at(static_cast<std::size_t>(side));
}

FanPlace Seat::placeInFan(const Card& card, const FanShape& shape) const {
  return fanPlace(side, plate.position(), shape, hand.indexOf(card), hand.size());
}

void Seat::setCardsPositions(const FanShape& shape, const FanMove& move) const {
  for (Card* card : hand.getCards()) {
    const auto start = [card, keepOrder = move.keepOrder, onStart = move.onStart] {
      if (!keepOrder) card->toFront();
      if (onStart) onStart(*card);
    };
    const FanPlace place = placeInFan(*card, shape);
    // Stacks the fan in hand order at once; without `keepOrder`, a card comes to the front again
    // when its flight starts.
    card->toFront();
    card->fly(place.rest, place.rotation, shape.scale,
              {.time = 300ms, .delay = move.delay ? move.delay(*card) : 0ms, .onStart = start});
  }
}

void Seat::raise(Card& card, const FanShape& shape, std::function<void()> onRaised) const {
  const FanPlace place = placeInFan(card, shape);
  card.fly(place.raised, place.rotation, shape.scale, {.time = kPickTime, .onComplete = std::move(onRaised)});
}

void Seat::lower(Card& card, const FanShape& shape) const {
  const FanPlace place = placeInFan(card, shape);
  card.fly(place.rest, place.rotation, shape.scale, {.time = kPickTime});
}

}  // namespace qd
