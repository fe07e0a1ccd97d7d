/*
 * Confirming drops the running table and leaves, while cancelling steps back to the scene before.
 */
#include "tables/drossiks/settings_drx_confirm.h"

namespace qd {

SettingsDrxConfirm::SettingsDrxConfirm(const Toolkit& toolkit) : Overlay(toolkit) {
  const Image& title = addCentred("igra_budet_zaktita_h1_drx_", -0.32);
  addImage(view, "vse_ravno_h2_drx_", title.position() + Point{0, title.height()});
  addButton("da_popup_", onBoard(0, 0.07), [this] { abandonGame(); });
  addButton("otmena_popup_", onBoard(0, 0.27), [this] { stepBack(fade_time); });
}

// Whoever opens this overlay sets `global.to_menu` first: true leads to the main menu, false to a
// new game.
void SettingsDrxConfirm::abandonGame() {
  global.prev_scene.clear();
  scenes().removeScene(scene::table(global.game_type));
  global.removeAllTimers();  // before the main menu starts its own
  if (global.to_menu) {
    leaveForMainMenu();
  } else {
    leaveForNewGame();
  }
}

}  // namespace qd
