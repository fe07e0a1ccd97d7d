// What one screen leaves for the next. Screens take no parameters and keep nothing, so it all passes through here.
#pragma once

#include <string>
#include <vector>

#include "core/coins.h"
#include "engine/lifetime.h"

namespace qd {

enum class DurakType {
  podkidnoy,   // throw-in
  perevodnoy,  // transfer
};

// How one seat came out of a Drossiks game, or of one of its rounds.
struct SeatResult {
  std::string name;
  bool winner = false;  // alone in first place
  bool ni4 = false;     // a draw: shares the first place
  Coins reward = 0;     // already credited, if the seat is the user's

  // The games that are played in rounds.
  int current_score = 0;  // of the round just played
  int total_score = 0;    // of the game so far, that round included

  // Durak.
  bool durak = false;

  // Hearts.
  bool moon = false;  // took every heart and the queen of spades
  bool sun = false;   // took every trick

  // Nine, where a loser's reward is minus the penalties it has paid.
  bool zhulik = false;  // was caught cheating

  // Ochko.
  int points = 0;
  int wins = 0;  // of the games played in a row, this one included
};

struct HandOver {
  std::string game_type;   // the id of the game chosen in the main menu
  std::string prev_scene;  // the overlay that a step back shows again; with none it just closes
  std::string next_scene;  // the table that the name prompt goes on to
  bool to_menu = false;    // the confirmation leads to the main menu alone, not on to a new game

  // The options of the game about to start.
  int _difficulty = 1;
  Coins game_cost = 0;
  Coins game_reward = 0;
  Coins penalty = 0;  // Nine's
  int drx_cards_num = 52;
  int playersCount = 4;
  DurakType durak = DurakType::podkidnoy;
  bool durak_otboyny = false;  // with rebound

  // One record per seat, the user's first; empty until a round has been scored.
  std::vector<SeatResult> res_data;
  int round = 0;  // how many have begun in this game of Hearts

  // Set by the screen they act on, and idle when it is gone.
  Hook<> setPlayerName;
  Hook<> changeCardsRub;
  Hook<> updateCoins;

  // The main menu and what follows on entering it.
  bool inited = false;  // it has come up at least once
  bool show_rate_app = false;
  bool needToHandleNotif = false;
  bool our_games_shown = false;
};

}  // namespace qd
