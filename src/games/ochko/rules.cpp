/*
 * Values hands and settles a finished game. Scoring takes two passes: the first adds up each hand
 * and finds the best total that is not bust, the second rewards the seats that reach it.
 */
#include "games/ochko/rules.h"

#include <algorithm>

namespace qd::ochko {

Faces buildDeck(int cardCount) { return deckOf(cardCount == 36 ? 6 : 2, kAce); }

int pointsOf(Face card) {
  switch (card.value) {
    case kJack: return 2;
    case kQueen: return 3;
    case kKing: return 4;
    case kAce: return 11;
    default: return card.value;
  }
}

int calcCardsPoints(const Faces& hand) {
  int points = 0;
  for (const Face card : hand) points += pointsOf(card);
  return points;
}

void score(const std::vector<Faces>& hands, const std::vector<SeatResult>& previous, Coins stake, Coins prize,
           std::vector<SeatResult>& results) {
  // Stays 0 when every hand is bust; no bust total equals it, so nobody wins.
  int best = 0;
  for (std::size_t seat = 0; seat < results.size(); ++seat) {
    SeatResult& result = results[seat];
    result.points = calcCardsPoints(hands[seat]);
    result.wins = seat < previous.size() ? previous[seat].wins : 0;
    if (!isBust(result.points)) best = std::max(best, result.points);
  }

  const bool isDraw = std::ranges::count(results, best, &SeatResult::points) > 1;
  for (SeatResult& result : results) {
    if (result.points != best) continue;
    result.winner = !isDraw;
    result.ni4 = isDraw;
    // With totals of 20, 20 and 23, both seats at 20 draw and get the stake.
    result.reward = isDraw ? stake : prize;
    if (result.winner) ++result.wins;
  }
}

}  // namespace qd::ochko
