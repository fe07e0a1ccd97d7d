/*
 * Offers the two decks as stake rows; choosing one stores its card count, from which the table
 * builds its deck.
 */
#include "games/ochko/pregame_ochko.h"

namespace qd::ochko {

Pregame::Pregame(const Toolkit& toolkit) : StakeOverlay(toolkit, "vibor_kolodi_h1_") {
  addStakeRows({deckRow("36_kart_popup_drx_", 36), deckRow("52_karti_popup_drx_", 52)});
  addFootnote({global.text.ochko_10}, 0.95);
}

StakeRow Pregame::deckRow(std::string button, int cardCount) const {
  // The count also forms the keys: 36 gives cost36 and win36.
  return {.button = std::move(button),
          .costKey = fmt::format("cost{}", cardCount),
          .winKey = fmt::format("win{}", cardCount),
          .choose = [this, cardCount] { global.drx_cards_num = cardCount; }};
}

}  // namespace qd::ochko
