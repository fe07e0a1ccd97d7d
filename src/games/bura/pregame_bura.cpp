#include "games/bura/pregame_bura.h"

namespace qd::bura {

Pregame::Pregame(const Toolkit& toolkit) : StakeOverlay(toolkit, "kolvo_h1_popup_drx_") {
  addStakeRows(playerCountRows());
  addFootnote({global.text.bura_20});
}

void Pregame::onStakeChosen() {
  global.res_data.clear();  // or the table would carry on with the last game's penalties
  payAndPlay();
}

}  // namespace qd::bura
