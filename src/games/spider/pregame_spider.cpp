/*
 * Sets up the shared overlay with three choices, numbered 1 to 3.
 */
#include "games/spider/pregame_spider.h"

namespace qd::spider {

Pregame::Pregame(const Toolkit& toolkit)
    : PregamePas(toolkit, {{"1_mast_popup_", 1, -0.23}, {"2_mast_popup_", 2}, {"4_mast_popup_", 3, 0.23}}, 0, -0.35) {}

}  // namespace qd::spider
