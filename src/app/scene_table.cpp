/*
 * Turns a scene name into a new screen through a map from names to factory functions. The entries
 * are instances of one template, make, which hands a screen the toolkit and whatever services its
 * entry lists, so the screens' constructors can differ while the map holds a single function type.
 * App installs a call to makeScene in engine.scenes, with its own toolkit and services. A new
 * screen needs its header here and an entry in the map; until it has one, asking for it by name
 * throws.
 */
#include "app/scene_table.h"

#include <map>
#include <stdexcept>

#include "app/logo.h"
#include "games/bura/game_bura.h"
#include "games/bura/penalty.h"
#include "games/bura/pregame_bura.h"
#include "games/bura/results_bura.h"
#include "games/canfield/game_canfield.h"
#include "games/durak/game_durak.h"
#include "games/durak/pregame_durak.h"
#include "games/durak/results_durak.h"
#include "games/hearts/game_hearts.h"
#include "games/hearts/pregame_hearts.h"
#include "games/hearts/results_hearts.h"
#include "games/kosynka/game_kosynka.h"
#include "games/nine/game_nine.h"
#include "games/nine/pregame_nine.h"
#include "games/nine/results_nine.h"
#include "games/ochko/game_ochko.h"
#include "games/ochko/pregame_ochko.h"
#include "games/ochko/results_ochko.h"
#include "games/pyramid/game_pyramid.h"
#include "games/solitaire/game_solitaire.h"
#include "games/solitaire/pregame_solitaire.h"
#include "games/spider/game_spider.h"
#include "games/spider/pregame_spider.h"
#include "games/well/game_well.h"
#include "games/well/pregame_well.h"
#include "games/well/results_well.h"
#include "games/yukon/game_yukon.h"
#include "menu/main_menu.h"
#include "menu/settings_pas_rules.h"
#include "promo/notif_gold.h"
#include "promo/our_games.h"
#include "promo/our_games_featured.h"
#include "promo/rate_app.h"
#include "tables/drossiks/enter_name.h"
#include "tables/drossiks/menu_ingame_drx.h"
#include "tables/drossiks/no_coins_drx.h"
#include "tables/drossiks/settings_drx.h"
#include "tables/drossiks/settings_drx_confirm.h"
#include "tables/quellmars/end_overlays.h"
#include "tables/quellmars/menu_ingame.h"
#include "tables/quellmars/pregame_pas.h"
#include "tables/quellmars/settings_pas.h"

namespace qd {
namespace {

// `Needs` are the members of the services that the screen takes after the toolkit.
template <typename T, auto... Needs>
std::unique_ptr<Scene> make(const Toolkit& toolkit, [[maybe_unused]] Services& services) {
  // The pack unfolds to one constructor argument per listed member: the main menu's entry becomes
  // MainMenu(toolkit, services.promotion, services.tick), and an entry with an empty list becomes
  // T(toolkit), in which case `services` goes unused. The members must be listed in the order of
  // the constructor's parameters. They are handed over as references into the caller's Services.
  return std::make_unique<T>(toolkit, services.*Needs...);
}

}  // namespace

std::unique_ptr<Scene> makeScene(const std::string& name, const Toolkit& toolkit, Services& services) {
  // Built at the first call and kept for the run. The entries are plain functions, and the toolkit
  // and services come in with each call, so nothing that belongs to one App is stored here.
  // Kosynka and canfield share one pregame class, as do pyramid and yukon; their entries pass it
  // no game name. Keys must differ: of two entries with the same name the map would keep one,
  // without an error.
  static const std::map<std::string, std::unique_ptr<Scene> (*)(const Toolkit&, Services&)> kScenes{
      {scene::kLogo, make<Logo>},
      {scene::kMainMenu, make<MainMenu, &Services::promotion, &Services::tick>},
      {scene::kRules, make<RulesOverlay>},

      // Promotion.
      {scene::kOurGames, make<OurGames, &Services::promotion>},
      {scene::kOurGamesFeatured, make<OurGamesFeatured, &Services::promotion>},
      {scene::kNotifGold, make<NotifGold>},
      {scene::kRateApp, make<RateApp>},

      // The overlays of the solitaires.
      {scene::kMenuIngame, make<MenuIngame>},
      {scene::kSettingsPas, make<SettingsPas>},
      {scene::kWinnerPas, make<WinnerPas>},
      {scene::kLooserPas, make<LooserPas>},

      // The overlays of the Drossiks games.
      {scene::kMenuIngameDrx, make<MenuIngameDrx>},
      {scene::kSettingsDrx, make<SettingsDrx>},
      {scene::kSettingsDrxConfirm, make<SettingsDrxConfirm>},
      {scene::kNoCoinsDrx, make<NoCoinsDrx>},
      {scene::kEnterName, make<EnterName>},

      // The solitaires.
      {scene::pregame("kosynka"), make<PregameWithStock>},
      {scene::table("kosynka"), make<kosynka::Table>},
      {scene::pregame("spider"), make<spider::Pregame>},
      {scene::table("spider"), make<spider::Table>},
      {scene::pregame("pyramid"), make<PregameFourSuits>},
      {scene::table("pyramid"), make<pyramid::Table>},
      {scene::pregame("solitaire"), make<solitaire::Pregame>},
      {scene::table("solitaire"), make<solitaire::Table>},
      {scene::pregame("yukon"), make<PregameFourSuits>},
      {scene::table("yukon"), make<yukon::Table>},
      {scene::pregame("canfield"), make<PregameWithStock>},
      {scene::table("canfield"), make<canfield::Table>},

      // Durak.
      {scene::pregame("durak"), make<durak::Pregame>},
      {durak::kSelectGameType, make<durak::SelectGameType>},
      {scene::table("durak"), make<durak::Table>},
      {scene::results("durak"), make<durak::Results>},

      // Bura.
      {scene::pregame("bura"), make<bura::Pregame>},
      {scene::table("bura"), make<bura::Table>},
      {scene::roundResults("bura"), make<bura::RoundResults>},
      {scene::results("bura"), make<bura::Results>},
      {bura::kPenalty, make<bura::Penalty>},

      // Ochko.
      {scene::pregame("ochko"), make<ochko::Pregame>},
      {scene::table("ochko"), make<ochko::Table>},
      {scene::results("ochko"), make<ochko::Results>},

      // Hearts.
      {scene::pregame("hearts"), make<hearts::Pregame>},
      {scene::table("hearts"), make<hearts::Table>},
      {scene::roundResults("hearts"), make<hearts::RoundResults>},
      {scene::results("hearts"), make<hearts::Results>},

      // Well.
      {scene::pregame("well"), make<well::Pregame>},
      {scene::table("well"), make<well::Table>},
      {scene::results("well"), make<well::Results>},

      // Nine.
      {scene::pregame("nine"), make<nine::Pregame>},
      {scene::table("nine"), make<nine::Table>},
      {scene::results("nine"), make<nine::Results>},
  };
  const auto found = kScenes.find(name);
  // The name must match a key exactly, letter case included.
  if (found == kScenes.end()) throw std::logic_error("no scene is named " + name);
  // Each call builds a fresh scene, which the caller owns; the table keeps none.
  return found->second(toolkit, services);
}

}  // namespace qd
