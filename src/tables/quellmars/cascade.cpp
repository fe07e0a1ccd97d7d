/*
 * Gives each card three overlapping transitions: one carries it off the screen with a full turn,
 * and two, one after the other, swing it across that path and then away. `scatter` prepares such a
 * cascade from a list of cards, and `playCascade` schedules it and returns without waiting.
 */
#include "tables/quellmars/cascade.h"

namespace qd {

Duration playCascade(const Toolkit& toolkit, const Cascade& cascade) {
  constexpr Duration kFlightTime = 500ms;
  const Global& global = toolkit.global;
  Duration delay = 0ms;
  for (const auto [card, swing] : cascade.flights) {
    // Added before the flight, so even the first card waits one stagger: 52 cards at 20ms start
    // from 20ms to 1040ms, and the last is still flying for 500ms after the returned delay.
    delay += cascade.stagger;
    Transition tumble{.rotation = -360, .time = kFlightTime, .delay = delay, .easing = Easing::InOutSine};
    tumble.onStart = [toolkit] { toolkit.play(Sound::s15); };
    Transition out{.time = kFlightTime / 2, .delay = delay, .easing = Easing::OutSine};
    Transition away{.time = kFlightTime / 2, .delay = delay + kFlightTime / 2, .easing = Easing::InSine};
    if (cascade.direction == Cascade::Direction::Down) {
      tumble.y = global.sH + card->height();
      out.x = card->x + swing;
      away.x = global.sW + card->width() + cascade.drift;
    } else {
      tumble.x = global.sW + card->height();
      out.y = card->y + swing;
      away.y = global.sH + card->height() + cascade.drift;
    }
    for (Transition* part : {&tumble, &out, &away}) toolkit.animate(*card, std::move(*part));
  }
  return delay;
}

double randomSwing(Random& random, const Card& card) {
  // The cast drops the fraction, so a width of 70.8 gives -70 to 70.
  const auto width = static_cast<int>(card.width());
  return random.between(-width, width);
}

Cascade scatter(const QuellmarsCards& cards, Random& random, Cascade::Direction direction, double swing) {
  Cascade cascade{.stagger = 20ms, .direction = direction};
  for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
    cascade.flights.push_back({*card, swing + randomSwing(random, **card)});
  }
  return cascade;
}

}  // namespace qd
