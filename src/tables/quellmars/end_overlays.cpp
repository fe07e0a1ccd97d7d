/*
 * Builds the won and the lost overlay, which share their two buttons and differ in picture,
 * heading and what is done on the way to the main menu.
 */
#include "tables/quellmars/end_overlays.h"

namespace qd {

void EndOverlay::addWaysOn(Action toMainMenu) {
  addButton("igrat_zanovo_popup_", onBoard(0, pick({.pad = 0.25, .phone = 0.22})), [this] { leaveForNewGame(); });
  addButton("glav_menu_popup_", onBoard(0, pick({.pad = 0.38, .phone = 0.37})), std::move(toMainMenu));
}

WinnerPas::WinnerPas(const Toolkit& toolkit) : EndOverlay(toolkit) {
  // Counted and saved while the overlay is built, so the win stands whichever button is pressed
  // next.
  ++global.saves.data().wins_pas_counter;
  global.saves.save();

  addPicture(view, "vi_pobedili_img_popup_pad.png", {753, 515}).moveTo(onBoard(0, -0.06));
  addCentred("vi_pobedili_h1_popup_", -0.38);
  addWaysOn([this] {
    global.checkRateApp();
    leaveForMainMenu();
  });
  play(Sound::s10);
}

LooserPas::LooserPas(const Toolkit& toolkit) : EndOverlay(toolkit) {
  addCentred("proigrish_popup_", -0.08);
  addCentred("vi_proigrali_h1_popup_", -0.34);
  addWaysOn([this] { leaveForMainMenu(); });
}

}  // namespace qd
