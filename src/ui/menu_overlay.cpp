/*
 * Builds the in-game menu's title, close button and first items, all sharing one left edge.
 */
#include "ui/menu_overlay.h"

namespace qd {
namespace {

constexpr std::string_view kSettingsItem = "settings_icon_menu_popup_";

}  // namespace

// itemsLeft_ must be set before the first addItem: a board centre of 500, an indent of 2 and an
// item width of 60 give 380.
MenuOverlay::MenuOverlay(const Toolkit& toolkit, const PerLayout<Shape>& shapes, const char* settingsOverlay)
    : Overlay(toolkit), itemsLeft_(board.x - pick(shapes).indent * images.frameSize(kSettingsItem).width) {
  const Shape shape = pick(shapes);
  addCloseButton([this] { close(fade_time); }, shape.titleDown);
  addCentred("menu_h1_popup_", shape.titleDown);
  addItem(kSettingsItem, shape.settingsDown, [this, settingsOverlay] { openAndComeBack(settingsOverlay); });
  addItem("pravila_icon_menu_popup_", shape.rulesDown, [this] { openAndComeBack(scene::kRules); });
}

void MenuOverlay::addItem(std::string_view frame, double down, Action action) {
  // Anchored at the left, so items of different widths line up.
  addButton(frame, {itemsLeft_, onBoard(0, down).y}, std::move(action)).setAnchorX(0);
}

}  // namespace qd
