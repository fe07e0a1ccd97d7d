/*
 * Adds one item to the shared menu overlay, which ends the running game by way of the lost
 * overlay.
 */
#include "tables/quellmars/menu_ingame.h"

namespace qd {

MenuIngame::MenuIngame(const Toolkit& toolkit)
    : MenuOverlay(toolkit,
                  {.pad = {.titleDown = -0.38, .indent = 0.65, .settingsDown = -0.15, .rulesDown = 0},
                   .phone = {.titleDown = -0.38, .indent = 0.65, .settingsDown = -0.15, .rulesDown = 0.05}},
                  scene::kSettingsPas) {
  addItem("zakonchit_icon_menu_popup_", pick({.pad = 0.15, .phone = 0.25}), [this] {
    // Emptied first, so no earlier scene is remembered when the next one opens.
    global.prev_scene.clear();
    open(scene::kLooserPas);
  });
}

}  // namespace qd
