/*
 * Puts the name form and the bottom row on the settings overlay, with each control placed from the
 * measured edges of its neighbours, so the order of creation matters. The save button is the one
 * that stores the name; the close and back buttons just leave.
 */
#include "tables/drossiks/settings_drx.h"

#include "tables/drossiks/name_field.h"

namespace qd {

SettingsDrx::SettingsDrx(const Toolkit& toolkit) : SettingsOverlay(toolkit) {
  addCloseButton([this] { leave(); });
  addTitle("settings_h1_popup_");
  addNameForm();
  addBottomRow();
}

void SettingsDrx::addNameForm() {
  Image& plate = addImage(view, "bg_name_popup_drx_", {board.x, pick({.pad = 0.83, .phone = 0.8}) * global.centerY});
  plate.alpha = pick({.pad = 1, .phone = 0.35});
  const Image& pencil = addImage(view, "edit_name_popup_drx_", plate.position() + Point{0.45 * plate.width(), 0});
  addImage(view, "psevdonim_h2_popup_", plate.position() - Point{0, 0.9 * plate.height()});

  // Centred on the plate, the field ends clear of the pencil, and so does the caret at the end of a long name.
  const double width = 2 * (pencil.x - pencil.width() / 2 - kClearGap - plate.x);
  auto& field = view.add<NameField>(*this, Box::around(plate.position(), {width, 0.8 * plate.height()}),
                                    global.text.sttings_drx_1, global.px40);
  // A default name is not filled in, so the field starts without it.
  if (!global.hasDefaultName()) field.setText(global.saves.data().player_name);

  addButton("save_popup_drx_", onBoard(0, pick({.pad = 0.14, .phone = 0.27})), [this, &field] {
    field.store();
    leave();
  });
}

void SettingsDrx::addBottomRow() {
  const SheetButton& back = addBackButton([this] { leave(); });
  // Mirrors the back button: on a screen 1000 wide with that button at 120, the switch stands at
  // 880.
  const StateButton& sound = addSoundSwitch({global.sW - back.x, back.y});
  // Has to come last, since its limits are the inner edges of the two buttons beside it.
  addLayoutSwitch({board.x, back.y}, {global.text.sttings_drx_2}, 0.58,
                  {placed(back).right + kClearGap, placed(sound).left - kClearGap});
}

}  // namespace qd
