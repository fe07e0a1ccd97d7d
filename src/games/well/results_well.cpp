/*
 * Builds the overlay wholly in the constructor: winning rows are highlighted and given their
 * reward and pictures at fixed columns, then the footnote and buttons are added.
 */
#include "games/well/results_well.h"

namespace qd::well {
namespace {

constexpr double kCoinColumn = 0.64;
constexpr double kCupColumn = 0.78;
constexpr double kLabelColumn = 0.825;

}  // namespace

Results::Results(const Toolkit& toolkit) : ResultsOverlay(toolkit, "itogo_igri_h1_popup_drx_") {
  for (const Row& row : rows()) {
    if (row.result.winner) markWinner(row);
  }
  addFootnote({global.text.well_4, global.text.well_5}, global.text.well_7);
  addContinueButtons();
}

void Results::markWinner(const Row& row) {
  highlight(row);
  addReward(row, kCoinColumn);
  addImage(view, "kubok_popup_", row.at(kCupColumn));
  addImage(view, "pobeditel_igri_popup_", row.at(kLabelColumn)).anchor.x = 0;
  // Reached once for each winning row, so not at all without one.
  global.checkRateApp();
}

}  // namespace qd::well
