/*
 * Fills the stake overlay once, in its constructor, with a single stake row and a two-text
 * footnote.
 */
#include "games/well/pregame_well.h"

namespace qd::well {

Pregame::Pregame(const Toolkit& toolkit) : StakeOverlay(toolkit, "kolodec_h1_popup_drx_") {
  addStakeRows({{.button = "vibrat__popup_drx_", .costKey = "cost", .winKey = "win"}});
  addFootnote({global.text.well_4, global.text.well_5});
}

}  // namespace qd::well
