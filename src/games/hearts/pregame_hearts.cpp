/*
 * Offers a single stake row, the last of the player-count rows, and clears the round count and old
 * results when it is chosen.
 */
#include "games/hearts/pregame_hearts.h"

namespace qd::hearts {

Pregame::Pregame(const Toolkit& toolkit) : StakeOverlay(toolkit, "kolvo_h1_popup_drx_") {
  StakeRow fourPlayers = playerCountRows().back();
  fourPlayers.choose = [this] {
    global.round = 0;
    global.res_data.clear();
  };
  addStakeRows({fourPlayers});
  addFootnote({global.text.hearts_6, global.text.hearts_7}, 1.1);
}

}  // namespace qd::hearts
