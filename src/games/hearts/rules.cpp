/*
 * Judges plain lists of cards and keeps no state of its own. score works in a fixed order: each
 * seat's points, the correction for a moon or sun, the totals, and only then the test for the end
 * of the game, which decides whether the round or the total picks the lowest.
 */
#include "games/hearts/rules.h"

#include <algorithm>
#include <array>

namespace qd::hearts {
namespace {

constexpr int kQueenPoints = 13;
// Thirteen hearts at one point each, and the queen's 13.
constexpr int kAllPoints = 26;
constexpr int kSunPoints = 52;
constexpr int kFinalTotal = 100;

int pointsOf(const Faces& cards) {
  return static_cast<int>(ofSuit(cards, Suit::Hearts).size()) + (holds(cards, kQueenOfSpades) ? kQueenPoints : 0);
}

void markLowest(std::vector<SeatResult>& results, int SeatResult::*points) {
  // Needs at least one result.
  const int lowest = std::ranges::min(results, {}, points).*points;
  // With 5, 5, 8 and 8, both fives get ni4 and nobody wins.
  const bool isShared = std::ranges::count(results, lowest, points) > 1;
  for (SeatResult& result : results) {
    if (result.*points == lowest) (isShared ? result.ni4 : result.winner) = true;
  }
}

}  // namespace

std::size_t passDistance(int round) {
  constexpr std::array<std::size_t, 4> kCycle{1, 3, 2, 0};  // left, right, across, nowhere
  // Rounds 1 to 4 give 1, 3, 2 and 0, and round 5 begins again with 1.
  return kCycle.at(static_cast<std::size_t>(round - 1) % kCycle.size());
}

Faces playableCards(const Faces& hand, const Faces& trick, bool heartsOpened) {
  // Whoever holds this card opens the round, so it is forced before any other rule applies.
  if (holds(hand, kTwoOfClubs)) return {kTwoOfClubs};
  if (!trick.empty()) {
    if (Faces following = ofSuit(hand, trick.front().lear); !following.empty()) return following;
  }
  // Reached when leading or unable to follow. Hearts are held back in both cases, unless the hand
  // has nothing else.
  const Faces others = where(hand, [](Face card) { return card.lear != Suit::Hearts; });
  return heartsOpened || others.empty() ? hand : others;
}

std::size_t trickWinner(const Faces& trick) {
  // Cards off the led suit count 0, less than any real value, so even an ace among them can't win.
  const auto strength = [led = trick.front().lear](Face card) { return card.lear == led ? card.value : 0; };
  return static_cast<std::size_t>(std::ranges::max_element(trick, {}, strength) - trick.begin());
}

void score(const std::vector<Faces>& taken, Coins stake, Coins prize, std::vector<SeatResult>& results) {
  for (std::size_t seat = 0; seat < kSeats; ++seat) {
    results[seat].current_score = pointsOf(taken[seat]);
    results[seat].moon = results[seat].current_score == kAllPoints;
    results[seat].sun = taken[seat].size() == kSeats * kHandSize;
  }
  // The points add up to 26, so at most one seat can have them all.
  if (const auto shooter = std::ranges::find_if(results, &SeatResult::moon); shooter != results.end()) {
    for (SeatResult& result : results) result.current_score = shooter->sun ? kSunPoints : kAllPoints;
    // After the loop, which has charged the shooter as well.
    shooter->current_score = 0;
  }
  for (SeatResult& result : results) result.total_score += result.current_score;

  if (!isGameOver(results)) {
    markLowest(results, &SeatResult::current_score);
    return;
  }
  markLowest(results, &SeatResult::total_score);
  for (SeatResult& result : results) {
    if (result.winner) result.reward = prize;
    if (result.ni4) result.reward = stake;
  }
}

bool isGameOver(const std::vector<SeatResult>& results) {
  return std::ranges::any_of(results, [](const SeatResult& result) { return result.total_score >= kFinalTotal; });
}

}  // namespace qd::hearts
