#include "games/well/ai.h"

namespace qd::well {
namespace {

constexpr int kPeekPercent = 29;

Face anyOf(const Faces& cards, Random& random) { return cards[random.index(cards.size())]; }

// The highest card of the longest suit. A tie goes to the suit that lies later in the hand.
Face topOfMostHeldLear(const Faces& cards) {
  Face best = cards.front();
  for (const Face card : cards) {
    if (ofSuit(cards, card.lear).size() >= ofSuit(cards, best.lear).size()) best = card;
  }
  return best;
}

}  // namespace

Face Opponent::selectCardForTurn(const Situation& situation, Random& random) {
  if (situation.hand.empty() || situation.isDeadlocked) return anyOf(situation.well, random);
  if (situation.pile.empty()) return anyOf(situation.hand, random);

  const Faces safeCards = where(situation.hand, [&](Face card) { return card.lear != situation.pile.back().lear; });
  if (const std::optional<Face> card = peek(situation, safeCards, random)) return *card;
  return safeCards.empty() ? anyOf(situation.hand, random) : topOfMostHeldLear(safeCards);
}

// Now and then the opponent cheats: it sees that the user holds a single suit, and lays that suit in the user's way.
std::optional<Face> Opponent::peek(const Situation& situation, const Faces& safeCards, Random& random) {
  const bool isTempted = random.between(1, 100) <= kPeekPercent;
  if (!isTempted || cheatsLeft_ == 0 || !situation.userHadOneSuit || situation.userHand.empty()) return std::nullopt;

  const Faces traps = ofSuit(safeCards, situation.userHand.front().lear);
  if (traps.empty()) return std::nullopt;
  --cheatsLeft_;
  return traps.back();
}

}  // namespace qd::well
