#include "menu/entry_step.h"

#include "core/scene_names.h"
#include "promo/our_games_featured.h"

namespace qd {
namespace {

constexpr Duration kRateDialogDelay = 500ms;
constexpr int kEntriesPerBanner = 10;
constexpr const char* kEntriesKey = "entering_menu";

// The user may have left the menu by now. Where the dialog cannot open, it stays due for the next entry.
void openRateDialog(Global& global) {
  Director& scenes = global.engine.scenes;
  if (!global.show_rate_app || !scenes.canInterrupt()) return;
  // Over a table it must step back to that table, never to a new-game overlay that would take a second stake.
  if (scenes.sceneName() != scene::kMainMenu) global.prev_scene.clear();
  scenes.showOverlay(scene::kRateApp);
}

void offerFeaturedGame(Global& global, const FeaturedGame& game) {
  global.our_games_shown = claimFeaturedShowing(global.saves.data(), game);
  global.saves.save();
  if (global.our_games_shown) global.engine.scenes.showOverlay(scene::kOurGamesFeatured, fade_time);
}

void countTowardsBanner(Settings& settings, Banners& banners, Group& menuView) {
  const Settings::Value stored = settings.getSetting(kEntriesKey);
  const auto* const counted = std::get_if<std::int64_t>(&stored);
  const std::int64_t entries = (counted ? *counted : 0) + 1;
  const bool isBannerDue = entries % kEntriesPerBanner == 0 || banners.immediateShowBanner() != 0;
  if (isBannerDue) banners.showBanner(menuView);
  settings.setSetting(kEntriesKey, isBannerDue ? 0 : entries);
}

}  // namespace

void runEntryStep(Global& global, Promotion& promotion, Group& menuView) {
  const FeaturedGame* const featured = promotion.loader.featuredGame();
  if (global.show_rate_app) {
    global.prev_scene.clear();
    global.engine.timeline.after(global.engine, kRateDialogDelay, [&global] { openRateDialog(global); });
  } else if (global.needToHandleNotif) {
    global.needToHandleNotif = false;
  } else if (featured && !global.our_games_shown) {
    offerFeaturedGame(global, *featured);
  } else {
    countTowardsBanner(global.settings, promotion.banners, menuView);
  }
}

}  // namespace qd
