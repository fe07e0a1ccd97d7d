/*
 * Adds two ways of leaving to the shared menu, both through one confirmation that learns the
 * choice from global.to_menu.
 */
#include "tables/drossiks/menu_ingame_drx.h"

namespace qd {

MenuIngameDrx::MenuIngameDrx(const Toolkit& toolkit)
    : MenuOverlay(toolkit,
                  {.pad = {.titleDown = -0.38, .indent = 0.95, .settingsDown = -0.2, .rulesDown = -0.05},
                   .phone = {.titleDown = -0.37, .indent = 0.85, .settingsDown = -0.2, .rulesDown = -0.05}},
                  scene::kSettingsDrx) {
  addItem("update_icon_menu_popup_", 0.1, [this] { askToLeave(false); });
  addItem("home_icon_menu_popup_", 0.25, [this] { askToLeave(true); });
}

void MenuIngameDrx::askToLeave(bool toMenu) {
  // Set before the confirmation opens, so the choice is already there when that overlay is built.
  global.to_menu = toMenu;
  openAndComeBack(scene::kSettingsDrxConfirm);
}

}  // namespace qd
