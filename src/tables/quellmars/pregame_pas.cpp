/*
 * Builds the new-game overlay from a list of variants, each a button that stores its difficulty
 * and goes to the table of the current game type. The derived overlays supply only their list,
 * positions and headings.
 */
#include "tables/quellmars/pregame_pas.h"

namespace qd {

PregamePas::PregamePas(const Toolkit& toolkit, std::initializer_list<Variant> variants, double buttonDrop,
                       double padTitleDown)
    : Overlay(toolkit) {
  addCloseButton([this] { close(); });
  getDarkBg(kBandHeight);
  addCentred("novaya_igra_h1_popup_", pick({.pad = padTitleDown, .phone = -0.37}));
  for (const Variant& variant : variants) {
    Node& button = addButton(variant.frame, onBoard(variant.across, 0), [this, difficulty = variant._difficulty] {
      global._difficulty = difficulty;
      scenes().goTo(scene::table(global.game_type), fade_time);
    });
    // Done once the button exists and its height is known: with a drop of 0.1, one 80 high moves
    // down by 8.
    button.y += buttonDrop * button.height();
  }
  addRulesButton(onBoard(0, 0.37));
}

PregameWithStock::PregameWithStock(const Toolkit& toolkit)
    : PregamePas(toolkit, {{"sdacha_kart_1_popup_", 1, -0.2}, {"sdacha_kart_3_popup_", 3, 0.2}}, 0.1, -0.37) {
  addCentred("sdacha_kart_h2_popup_", -0.2);
}

PregameFourSuits::PregameFourSuits(const Toolkit& toolkit) : PregamePas(toolkit, {{"4_mast_popup_", 3}}, 0, -0.35) {}

}  // namespace qd
