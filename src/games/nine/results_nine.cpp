/*
 * Fills each row by its outcome: the winner gets the reward and the bank sign, a cheat the lost
 * stake, and the others their own amount.
 */
#include "games/nine/results_nine.h"

namespace qd::nine {
namespace {

constexpr double kCoinColumn = 0.64;
constexpr double kMarkColumn = 0.745;
constexpr double kLabelColumn = 0.795;

}  // namespace

Results::Results(const Toolkit& toolkit) : ResultsOverlay(toolkit, "itogo_igri_h1_popup_drx_") {
  for (const Row& row : rows()) addOutcome(row);
  addFootnote({global.text.nine_9}, global.text.nine_9);
  addGameButtons();
}

void Results::addOutcome(const Row& row) {
  if (row.result.winner) {
    highlight(row);
    addReward(row, kCoinColumn);
    addImage(view, "bank_icon_", row.at(kMarkColumn));
    addLabel(row, kLabelColumn, global.text.nine_12);
    global.checkRateApp();
  } else if (row.result.zhulik) {
    highlight(row);
    addCoins(row, kCoinColumn, std::to_string(-global.game_cost));
    addLabel(row, kLabelColumn, global.text.nine_13);
  } else if (!rows().front().result.zhulik) {
    // Reached only if the first row is not the cheat's. After cheating, the rows of the others
    // stay without an amount.
    addCoins(row, kCoinColumn, std::to_string(row.result.reward));
  }
}

}  // namespace qd::nine
