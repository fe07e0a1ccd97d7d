// Durak's computer opponent: what it leads, how it defends and what it throws in.
#pragma once

#include <cstddef>
#include <vector>

#include "games/durak/rules.h"

namespace qd::durak {

enum class Strategy {
  Bold = 1,    // spends its low trumps
  Thrifty = 2  // sits on its trumps until the deck is gone
};

// One per seat. Among two or three opponents at least one is bold.
std::vector<Strategy> drawStrategies(std::size_t seats, Random& random);

// What an opponent knows when it decides. Its ties are broken by the order of its hand.
struct Situation {
  Faces hand;
  Suit trump = Suit::Hearts;
  Bout bout;
  std::size_t cardsInDeck = 0;
  std::size_t userCards = 0;
  std::size_t defenderCards = 0;
  bool perevod_allowed = false;
};

// One beater for each unbeaten card in table order, or the one card of a transfer. No cards: the seat takes.
struct Defence {
  Faces cards;
  bool perevod = false;
};

class Opponent {
 public:
  explicit Opponent(Strategy strategy) : strategy_(strategy) {}

  // Cards of one value, for an empty table.
  Faces attack(const Situation& situation) const;
  Defence defend(const Situation& situation);
  Faces throwIn(const Situation& situation) const;

 private:
  Strategy strategy_;
  int takes_ = 0;  // how often it has refused to part with its only trump
};

}  // namespace qd::durak
