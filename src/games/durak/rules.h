// Durak's rules: what beats what, what may be laid in a bout, how the trump is chosen and who finishes where.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "cards/face.h"
#include "core/hand_over.h"
#include "engine/random.h"

namespace qd::durak {

inline constexpr int kLowestValue = 6;
inline constexpr std::size_t kHandSize = 6;
inline constexpr std::size_t kMaxGroups = 6;

constexpr bool beats(Face card, Face attack, Suit trump) {
  if (card.lear == attack.lear) return card.value > attack.value;
  return card.lear == trump;
}

// An attacking card, and the card that beat it.
struct CardGroup {
  Face attack;
  std::optional<Face> beater;
};

// The cards on the table.
struct Bout {
  std::vector<CardGroup> groups;  // in the order laid

  bool isEmpty() const { return groups.empty(); }
  std::size_t cardCount() const { return 2 * groups.size() - unbeaten().size(); }
  Faces unbeaten() const;
  bool hasValue(int value) const;

  // How many more cards the table, and a defender with so many cards, can take.
  std::size_t roomFor(std::size_t defenderCards) const;
  // Whether the card may be led or thrown in.
  bool takes(Face card, std::size_t defenderCards) const;

  // Whether the attack could be passed on, with one more card, to a seat that holds so many.
  bool isTransferable(std::size_t nextSeatCards) const;
  bool transfers(Face card) const { return !isEmpty() && card.value == groups.back().attack.value; }
};

std::optional<Face> getMinCardMainLear(const Faces& hand, Suit trump);

// The index of the card to turn up: the deck's last that is no ace and has the suit of a card drawn from the hands.
std::size_t chooseTrump(const Faces& deck, const std::vector<Faces>& hands, Random& random);

// The seat with the lowest trump.
std::size_t firstAttacker(const std::vector<Faces>& hands, Suit trump);

// The index at which a rebounding card goes back: never the next to be dealt, nor after the trump card.
std::size_t reboundIndex(std::size_t deckSize, Random& random);

struct Standing {
  int winner_order = 0;  // 0 while the seat plays, 1 for those that went out first, and so on
  std::size_t cards = 0;
};

// Fills in who won, who shared the first place and who is the Durak, with the rewards.
void score(const std::vector<Standing>& standings, Coins stake, Coins prize, std::vector<SeatResult>& results);

}  // namespace qd::durak
