// The piles of a solitaire as plain values, and the questions that a game's rules answer about them.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "cards/face.h"

namespace qd {

enum class PileType {
  Tableau,
  Foundation,
  Stock,
  Waste,
  FreeCell,
  Reserve,
  Runs,  // Spider's completed runs
};

struct Pile {
  PileType type = PileType::Tableau;
  Faces cards;               // bottom first
  std::size_t faceDown = 0;  // how many of them, from the bottom, lie face down
  std::optional<Suit> lear;  // of a foundation that is tied to a suit

  bool isOpen(std::size_t index) const { return index >= faceDown; }
  bool isTop(std::size_t index) const { return index + 1 == cards.size(); }

  // None while the pile is empty or its top card lies face down.
  std::optional<Face> openTop() const { return cards.size() > faceDown ? std::optional(cards.back()) : std::nullopt; }
};

class PileRules {
 public:
  virtual ~PileRules() = default;

  // Whether a card can be picked up, with all that lie on it. Unless a game says otherwise: any face-up card of the
  // tableau, and the face-up top card of another pile.
  virtual bool canMoveCards(const Pile& pile, std::size_t index) const;

  // Whether a pile takes `count` cards from another, the lowest of which is `card`.
  virtual bool accepts(const Pile& pile, Face card, std::size_t count) const = 0;

  // Whether the hint names a legal move. Unless a game says otherwise it names none that `isDullMove` knows.
  virtual bool isHinted(const Pile& from, Face card, const Pile& to) const { return !isDullMove(from, card, to); }

 protected:
  // An ace onto the tableau, less than a king into an empty tableau pile, or a move between two foundations or cells.
  static bool isDullMove(const Pile& from, Face card, const Pile& to);
};

// The usual foundation: one card at a time, an ace first and then upward in its suit.
bool buildsUp(const Pile& foundation, Face card, std::size_t count);

// The usual tableau: one lower than the card beneath, and of the other colour.
constexpr bool alternatesDown(Face beneath, Face card) {
  return card.value == beneath.value - 1 && card.isRed() != beneath.isRed();
}

struct CardPlace {
  std::size_t pile = 0;
  std::size_t index = 0;

  friend bool operator==(CardPlace, CardPlace) = default;
};

// Every card that has a move worth a hint, once.
std::vector<CardPlace> hintedCards(const std::vector<Pile>& piles, const PileRules& rules);

}  // namespace qd
