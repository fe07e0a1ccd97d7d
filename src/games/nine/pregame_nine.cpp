/*
 * Builds a stake row for each variant, deriving the button, the keys and the penalty from the
 * variant's number. Choosing a row stores its penalty in the shared global state.
 */
#include "games/nine/pregame_nine.h"

namespace qd::nine {
namespace {

constexpr int kVariants = 3;

StakeRow rowOf(int variant, Global& global) {
  StakeRow row{.button = fmt::format("variant_{}_popup_drx_", variant)};
  const std::optional<Coins> penalty = global.drx_coins.amount(global.game_type, fmt::format("penalty_{}", variant));
  if (!penalty) return row;  // with no keys, it shows no amounts and does nothing

  row.costKey = fmt::format("cost_var{}", variant);
  row.winKey = fmt::format("win_var{}", variant);
  // The amount is copied because the local is gone by the time the row is chosen; global is held
  // by reference and must outlive the row.
  row.choose = [&global, amount = *penalty] { global.penalty = amount; };
  row.costNote = fmt::format("+{}{}", *penalty, global.text.nine_10);
  row.winNote = global.text.nine_11;
  return row;
}

}  // namespace

Pregame::Pregame(const Toolkit& toolkit) : StakeOverlay(toolkit, "devyatka_h1_popup_drx_") {
  asksForName = false;
  std::vector<StakeRow> rows;
  for (int variant = 1; variant <= kVariants; ++variant) rows.push_back(rowOf(variant, global));
  addStakeRows(rows, {.pad = 2.8, .phone = 3.1});
  addFootnote({global.text.nine_9});
}

}  // namespace qd::nine
