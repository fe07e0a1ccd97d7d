// Bura's computer opponent: what it leads, and whether it beats or discards.
#pragma once

#include <cstddef>

#include "games/bura/rules.h"

namespace qd::bura {

// What an opponent knows when it decides. Its ties are broken by the order of its hand.
struct Situation {
  Faces hand;
  Suit trump = Suit::Hearts;
  Trick trick;
  Faces playedOutCards;  // those taken in this round's tricks
  std::size_t activePlayersNum = 2;
  bool isDeckEmpty = false;
};

struct Choice {
  Faces cards;        // an answer's are in the order of the cards that they lie on
  bool beat = false;  // otherwise a lead or a discard
};

// A hand with a combination is not asked for a lead: it leads that.
Choice selectCardForTurn(const Situation& situation);

}  // namespace qd::bura
