/*
 * Sets up the shared overlay with two choices, numbered 1 and 3.
 */
#include "games/solitaire/pregame_solitaire.h"

namespace qd::solitaire {

Pregame::Pregame(const Toolkit& toolkit)
    : PregamePas(toolkit, {{"1_mast_popup_", 1, -0.1}, {"4_mast_popup_", 3, 0.1}}, 0.1, -0.37) {}

}  // namespace qd::solitaire
