/*
 * Leads from the choice of player count and stake to the choice of variant, whose buttons store
 * the rules in global before the stake is paid and play begins.
 */
#include "games/durak/pregame_durak.h"

namespace qd::durak {

Pregame::Pregame(const Toolkit& toolkit) : StakeOverlay(toolkit, "kolvo_h1_popup_drx_") {
  addStakeRows(playerCountRows());
}

void Pregame::onStakeChosen() {
  // If the stake is not covered, this overlay stays open.
  if (coversStake()) open(kSelectGameType);
}

SelectGameType::SelectGameType(const Toolkit& toolkit) : PregameDrx(toolkit) {
  addCentred("tip_igry_h1_popup_drx_", -0.38);
  addCloseButton([this] { open(scene::pregame(global.game_type)); });

  const Node& first = addVariant("podkidnoy_popup_", onBoard(0, -0.22), DurakType::podkidnoy, false);
  addVariant("perevodnnoy_popup_", first.position() + Point{0, 1.1 * first.height()}, DurakType::perevodnoy, false);

  addCentred("otboyniy_h2_popup_", pick({.pad = 0.05, .phone = 0.07}));
  const Point middle = onBoard(0, pick({.pad = 0.17, .phone = 0.2}));
  // Centres lie 0.54 of a width either side of the middle, leaving a gap of 0.08 widths.
  const Point aside{0.54 * images.frameSize("otboyniy_podkidnoy_popup_").width, 0};
  addVariant("otboyniy_podkidnoy_popup_", middle - aside, DurakType::podkidnoy, true);
  addVariant("otboyniy_perevodnoy_popup_", middle + aside, DurakType::perevodnoy, true);

  addRulesButton(onBoard(0, 0.38));
}

Node& SelectGameType::addVariant(std::string_view frame, Point place, DurakType type, bool withRebound) {
  return addButton(frame, place, [this, type, withRebound] {
    // Both settings must precede payAndPlay, as a new Table reads durak_otboyny when constructed.
    global.durak = type;
    global.durak_otboyny = withRebound;
    payAndPlay();
  });
}

}  // namespace qd::durak
