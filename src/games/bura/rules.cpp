/*
 * Holds the rules without any drawing: card points, combinations, the groups of a trick, and the
 * penalties that end the game. A trick keeps its groups from bottom to top, and the top one is the
 * best so far; lay adds a whole group, while cover builds the user's answer card by card. Once the
 * tricks are over, scoreRound turns points into penalties and isGameOver looks at who is left.
 */
#include "games/bura/rules.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace qd::bura {
namespace {

int pointsOf(Face card) {
  switch (card.value) {
    case kAce: return 11;
    case kTen: return 10;
    case kKing: return 4;
    case kQueen: return 3;
    case kJack: return 2;
    default: return 0;
  }
}

// No cards count as one suit, so isLead accepts an empty selection too.
bool isOneSuit(const Faces& cards) { return cards.empty() || ofSuit(cards, cards.front().lear) == cards; }

std::optional<Combination> combinationOf(const Faces& hand, std::size_t seat, Suit trump) {
  using enum Combination::Kind;
  if (hand.size() == kHandSize && isOneSuit(hand)) {
    return Combination{hand.front().lear == trump ? Bura : Letter, seat, hand};
  }
  // Only the aces are returned and led; the rest of the hand stays where it is.
  const Faces aces = ofValue(hand, kAce);
  if (aces.size() < 3) return std::nullopt;
  return Combination{aces.size() == 3 ? ThreeAces : FourAces, seat, aces};
}

// For a seat that is not the round's best. The passing score follows the seats that began the game.
int penaltyFor(int points, std::size_t seats) {
  // With two seats, 31 points cost 2, 30 cost 4 and none cost 6; with more seats the first limit
  // is 21.
  const int passingScore = seats == 2 ? 31 : 21;
  if (points >= passingScore) return 2;
  return points > 0 ? 4 : 6;
}

}  // namespace

int pointsOf(const Faces& cards) {
  int points = 0;
  for (const Face card : cards) points += pointsOf(card);
  return points;
}

bool isLead(const Faces& cards) { return isOneSuit(cards) || ofValue(cards, kAce) == cards; }

std::optional<Combination> checkCombinationOnHands(const std::vector<Faces>& hands, Suit trump) {
  std::optional<Combination> highest;
  for (std::size_t seat = 0; seat < hands.size(); ++seat) {
    std::optional<Combination> held = combinationOf(hands[seat], seat, trump);
    // An earlier kind is the higher one. Between equal kinds the strict comparison keeps the seat
    // with the lower number.
    if (held && (!highest || held->kind < highest->kind)) highest = std::move(held);
  }
  return highest;
}

// Skips empty places, so an index into the result matches a place only when the group is full.
Faces CardGroup::cards() const {
  Faces laid;
  for (const std::optional<Face>& place : places) {
    if (place) laid.push_back(*place);
  }
  return laid;
}

Faces Trick::cards() const {
  Faces all;
  for (const CardGroup& group : groups_) std::ranges::copy(group.cards(), std::back_inserter(all));
  return all;
}

const CardGroup* Trick::unfinished() const {
  const auto found = std::ranges::find_if_not(groups_, &CardGroup::isFull);
  return found == groups_.end() ? nullptr : &*found;
}

// A top group that is not full is the user's unfinished answer, so its target lies just beneath.
// The trick must not be empty.
Faces Trick::toBeat() const { return (top().isFull() ? top() : groups_.at(groups_.size() - 2)).cards(); }

void Trick::lay(std::size_t seat, const Faces& cards, bool beats) {
  groups_.push_back({.seat = seat, .places = {cards.begin(), cards.end()}});
  if (groups_.size() == 1) {
    leader_ = seat;
  } else if (!beats) {
    putTopGroupUnder();
  }
}

void Trick::cover(std::size_t seat, std::size_t place, Face card, Suit trump) {
  const Faces targets = toBeat();
  if (!unfinished()) groups_.push_back({.seat = seat, .places = std::vector<std::optional<Face>>(targets.size())});
  // Found by seat, as a failed card may already have moved the group below the top.
  CardGroup& group = *std::ranges::find(groups_, seat, &CardGroup::seat);
  group.places.at(place) = card;
  // The first card that fails closes the group and moves it down one place. Later cards find it
  // closed and do not swap again, even if they would beat theirs.
  if (group.isOpen && !cardBeats(card, targets.at(place), trump)) putTopGroupUnder();
}

void Trick::putTopGroupUnder() {
  // Closed before the swap, since afterwards back is the other group. Needs at least two groups.
  groups_.back().isOpen = false;
  std::swap(groups_.back(), groups_.at(groups_.size() - 2));
}

// Both vectors go by seat number, and points must not be empty. With 70, 30 and 20 points, the
// first seat wins and the others take 2 and 4. Seats that share the best score take nothing, and
// seats already out are left as they were.
void scoreRound(const std::vector<int>& points, std::vector<SeatResult>& results) {
  const int best = std::ranges::max(points);
  const bool isDraw = std::ranges::count(points, best) > 1;
  for (std::size_t seat = 0; seat < results.size(); ++seat) {
    SeatResult& result = results[seat];
    if (points[seat] == best) {
      result.winner = !isDraw;
      result.ni4 = isDraw;
    } else if (!isOut(result)) {
      result.current_score = penaltyFor(points[seat], results.size());
      result.total_score += result.current_score;
    }
  }
}

bool isGameOver(const std::vector<SeatResult>& results) {
  return std::ranges::count_if(results, isOut) + 1 == std::ssize(results);
}

}  // namespace qd::bura
