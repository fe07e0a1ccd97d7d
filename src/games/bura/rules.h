// Bura's rules: what the cards are worth, what may be led, the combinations, how a trick piles up and the penalties.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "cards/face.h"
#include "core/hand_over.h"

namespace qd::bura {

inline constexpr int kLowestValue = 6;
inline constexpr int kTen = 10;
inline constexpr std::size_t kHandSize = 4;

// For comparing cards: the ten stands between the king and the ace.
constexpr int rankOf(Face card) { return card.value == kTen ? 2 * kKing + 1 : 2 * card.value; }

constexpr bool cardBeats(Face card, Face other, Suit trump) {
  if (card.lear == other.lear) return rankOf(card) > rankOf(other);
  return card.lear == trump;
}

int pointsOf(const Faces& cards);

// Whether the cards may be led together: they are of one suit, or all aces.
bool isLead(const Faces& cards);

// Cards that their holder leads out of turn.
struct Combination {
  enum class Kind { Bura, FourAces, Letter, ThreeAces };  // the highest first

  Kind kind;
  std::size_t seat;
  Faces cards;
};

// The highest one in any hand; of two equal ones, the earlier seat's.
std::optional<Combination> checkCombinationOnHands(const std::vector<Faces>& hands, Suit trump);

// What one seat has put into a trick. The user answers card by card, so places can be empty for a while.
struct CardGroup {
  std::size_t seat = 0;
  std::vector<std::optional<Face>> places;
  bool isOpen = true;  // it was led, or it beat the group below

  Faces cards() const;
  bool isFull() const { return cards().size() == places.size(); }
};

class Trick {
 public:
  // Bottom first. The top group is the one that takes the trick as it stands.
  const std::vector<CardGroup>& groups() const { return groups_; }
  const CardGroup& top() const { return groups_.back(); }
  bool isEmpty() const { return groups_.empty(); }
  std::size_t leader() const { return leader_; }
  Faces cards() const;

  // The group that is being laid card by card, if there is one.
  const CardGroup* unfinished() const;
  // The cards that the seat in turn has to answer.
  Faces toBeat() const;
  bool isCovered(std::size_t place) const { return unfinished() && unfinished()->places.at(place); }

  // A whole group. One that is no lead and does not beat goes face down under the top group.
  void lay(std::size_t seat, const Faces& cards, bool beats);
  // One card of an answer, on the card to beat at that place. The first that fails takes its whole group under.
  void cover(std::size_t seat, std::size_t place, Face card, Suit trump);

 private:
  void putTopGroupUnder();

  std::vector<CardGroup> groups_;
  std::size_t leader_ = 0;
};

// A result's scores are penalty points, and this many put a seat out of the game.
inline constexpr int kPenaltyLimit = 12;
inline bool isOut(const SeatResult& result) { return result.total_score >= kPenaltyLimit; }

// Marks the round's winner or its draw and adds the penalties, to results that hold only the totals so far.
void scoreRound(const std::vector<int>& points, std::vector<SeatResult>& results);

// The round's winner is then the one seat left, and so the game's.
bool isGameOver(const std::vector<SeatResult>& results);

}  // namespace qd::bura
