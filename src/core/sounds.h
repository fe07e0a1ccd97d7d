// The sound bank: every effect, loaded at start and played by handle while the user's sound switch is on.
#pragma once

#include "engine/ports.h"

namespace qd {

// A handle stands for one occasion; several share a file. Those that begin with "p_" serve the Drossiks games.
enum class Sound {
  s1,        // a button
  s2,        // a game's button in the main menu
  purchase,  // the free coins arrive
  s4,        // a menu opens
  s5,        // the waste is turned over...
  s6,        // ...and each of its cards goes back
  s7_1,      // a card is dealt face up
  s7_1_1,    // a card is drawn from the stock
  s7_2,      // a card is dealt face down
  s8,        // cards are picked up
  s9,        // cards are put down
  s10,       // a win
  s11,       // a hint
  s12_1,     // an undo
  s12_2,     // each card of an undone turn-over
  s13,       // a loss
  s14,       // a pile's top card turns up
  s15,       // a card of the win cascade
  p_s4,      // a menu opens
  p_s7_1,    // a card is dealt face up
  p_s7_2,    // a card is dealt face down
  p_s8,      // a card is picked up
  p_s9,      // a card is put down
  p_s10,     // a win
  p_s10_1,   // a draw
  p_s13,     // a loss
  p_s14,     // a bust in Ochko
  p_s15_21,  // a card is revealed in Ochko
  p_s15,     // a card turns up in Well's opening
  p_s16,     // coins go to Nine's bank
  p_s17,     // Nine's cheat is caught
};

class Sounds {
 public:
  explicit Sounds(Audio& audio);

  bool soundsPlaying = false;

  void play(Sound handle) const;

 private:
  Audio& audio_;
};

}  // namespace qd
