/*
 * Tries groups of playable cards in order of preference and lays the last card of the first group
 * that isn't empty.
 */
#include "games/nine/ai.h"

#include "games/nine/rules.h"

namespace qd::nine {
namespace {

constexpr int kSeven = 7;

// The cards of one value, from the top row down.
Faces byRow(const Faces& cards, int value) {
  Faces found;
  for (const Suit suit : kRowSuits) {
    if (holds(cards, {suit, value})) found.push_back({suit, value});
  }
  return found;
}

}  // namespace

std::optional<Face> selectCardForTurn(const Faces& hand, const Faces& laid) {
  const Faces playable = playableCards(hand, laid);
  for (const Face six : byRow(playable, kLowestValue)) {
    if (holds(laid, {six.lear, kKing}) && !holds(laid, {six.lear, kAce})) return six;
  }
  // Nines are left out here, so one is laid only when nothing else can be.
  const Faces atOpenEnds = where(playable, [](Face card) { return card.value != kNine; });
  for (const Faces& choice : {byRow(playable, kSeven), byRow(playable, kKing), atOpenEnds, playable}) {
    // From byRow, the last card is the one in the lowest row.
    if (!choice.empty()) return choice.back();
  }
  return std::nullopt;
}

}  // namespace qd::nine
