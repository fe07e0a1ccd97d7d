// Well's computer opponent: which card it plays.
#pragma once

#include <optional>

#include "cards/face.h"
#include "engine/random.h"

namespace qd::well {

// What an opponent knows when it decides. Hands are in the order of their fans: by suit, and each suit upward.
struct Situation {
  Faces hand;
  Faces pile;  // the top card last
  Faces well;
  Faces userHand;
  bool userHadOneSuit = false;  // right after the user last took the pile
  bool isDeadlocked = false;
};

class Opponent {
 public:
  // A card of its hand; or of the well, when it holds none or the game could not go on otherwise.
  Face selectCardForTurn(const Situation& situation, Random& random);

 private:
  std::optional<Face> peek(const Situation& situation, const Faces& safeCards, Random& random);

  int cheatsLeft_ = 2;
};

}  // namespace qd::well
