// Plays whole coin games by touches alone, at random, also out of turn and too fast, and holds them all to the same
// invariants: no game stalls, no card is in two hands, and the saved balance moves by just what the results show.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/journey.h"
#include "tables/drossiks/drossiks_table.h"

namespace qd {

// What the player has to be told of a game.
struct DrossiksScript {
  Variant variant;
  std::vector<std::string> tableButtons;  // it taps these at random while they are shown

  // The game's own invariants, checked after every touch and every wait while the table is uncovered.
  std::function<void(Harness&)> check;
  // The same when a results overlay has come up, a round's too.
  std::function<void(Harness&)> checkResults;
  // A purposeful move, for a game that random touches would not bring to its end. It is made about every other time.
  std::function<void(Harness&, Random&)> move;
  // What the game has added to the balance since the stake was taken; by default, the user's reward.
  std::function<Coins(Harness&)> gain;
};

// Plays that many games from the main menu, changing the device and the language between batches of them.
void playDrossiksGames(const DrossiksScript& script, int games);

// The same for one game on a harness that shows the main menu. It ends with the game's results shown.
void playDrossiksGame(Harness& harness, const DrossiksScript& script, Random& random);

}  // namespace qd
