/*
 * Decides by comparing suits and looking for empty hands, and changes nothing it is given.
 */
#include "games/well/rules.h"

#include <algorithm>

namespace qd::well {

bool takesPile(const Faces& pile) { return pile.size() >= 2 && pile.back().lear == pile[pile.size() - 2].lear; }

std::size_t winnerOf(const std::vector<Faces>& hands) {
  return static_cast<std::size_t>(std::ranges::find(hands, Faces{}) - hands.begin());
}

bool isOfOneSuit(const Faces& hand) {
  // An empty hand passes too, and front() is not called then.
  return std::ranges::all_of(hand, [&](Face card) { return card.lear == hand.front().lear; });
}

bool isDeadlocked(const std::vector<Faces>& hands, const Faces& pile) {
  const auto mustTake = [&](const Faces& hand) { return !hand.empty() && ofSuit(hand, pile.back().lear) == hand; };
  // The size is tested first, so mustTake reads pile.back() only when a card lies there.
  return pile.size() == 1 && std::ranges::all_of(hands, mustTake);
}

}  // namespace qd::well
