// The names by which screens reach each other. Those that only one game uses stand in its own folder.
#pragma once

#include <string>
#include <string_view>

namespace qd::scene {

inline constexpr const char* kLogo = "src.logo";
inline constexpr const char* kMainMenu = "src.main_menu";
inline constexpr const char* kRules = "src.games.settings_pas_rules";

inline constexpr const char* kOurGames = "src.our_games";
inline constexpr const char* kOurGamesFeatured = "src.our_games_featured";
inline constexpr const char* kNotifGold = "src.notif_gold";
inline constexpr const char* kRateApp = "src.rate_app";

// The names from here to the end of the constants have no folder for a game in them, unlike those
// that ofGame builds.
inline constexpr const char* kMenuIngame = "src.games.menu_ingame";
inline constexpr const char* kSettingsPas = "src.games.settings_pas";
inline constexpr const char* kWinnerPas = "src.games.winner_pas";
inline constexpr const char* kLooserPas = "src.games.looser_pas";

inline constexpr const char* kMenuIngameDrx = "src.games.menu_ingame_drx";
inline constexpr const char* kSettingsDrx = "src.games.settings_drx";
inline constexpr const char* kSettingsDrxConfirm = "src.games.settings_drx_confirm";
inline constexpr const char* kNoCoinsDrx = "src.games.no_coins_drx";
inline constexpr const char* kEnterName = "src.games.enter_name";

// "src.games.<id>.<role>_<id>"
inline std::string ofGame(std::string_view id, std::string_view role) {
  // The id goes in twice, as the folder and as the ending: id "demo" with role "game" gives
  // "src.games.demo.game_demo". Neither part is checked, so an empty id still yields a string,
  // "src.games..game_".
  return std::string("src.games.").append(id).append(".").append(role).append("_").append(id);
}
// The role in the string is "game", not "table".
inline std::string table(std::string_view id) { return ofGame(id, "game"); }
inline std::string pregame(std::string_view id) { return ofGame(id, "pregame"); }
inline std::string results(std::string_view id) { return ofGame(id, "results"); }
// The role has an underscore of its own, so "demo" gives "src.games.demo.results_round_demo".
inline std::string roundResults(std::string_view id) { return ofGame(id, "results_round"); }

}  // namespace qd::scene
