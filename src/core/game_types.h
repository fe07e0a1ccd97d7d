// The catalogue of the twelve games, in the order of the main menu's two columns.
#pragma once

#include <array>
#include <string_view>

namespace qd {

struct GameEntry {
  int ind;                   // its position in its column, from 1
  std::string_view g;        // the game's id
  std::string_view texture;  // the frame of its label
};

inline constexpr std::array quellmars_games{
    GameEntry{1, "kosynka", "home_kos_"}, GameEntry{2, "spider", "home_pau_"},  GameEntry{3, "solitaire", "home_sol_"},
    GameEntry{4, "yukon", "home_yuk_"},   GameEntry{5, "pyramid", "home_drx_"}, GameEntry{6, "canfield", "home_ken_"},
};

inline constexpr std::array drossiks_games{
    GameEntry{1, "durak", "home_dur_"},  GameEntry{2, "bura", "home_bur_"}, GameEntry{3, "ochko", "home_och_"},
    GameEntry{4, "hearts", "home_che_"}, GameEntry{5, "well", "home_kol_"}, GameEntry{6, "nine", "home_dev_"},
};

}  // namespace qd
