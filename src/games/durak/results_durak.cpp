/*
 * Goes through the result rows and marks each seat as winner, tied or Durak, with a reward for the
 * first two.
 */
#include "games/durak/results_durak.h"

namespace qd::durak {
namespace {

constexpr double kCoinColumn = 0.66;
constexpr double kMarkColumn = 0.765;
constexpr double kLabelColumn = 0.815;

}  // namespace

Results::Results(const Toolkit& toolkit) : ResultsOverlay(toolkit, "itogo_igri_h1_popup_drx_") {
  for (const Row& row : rows()) addOutcome(row);
  addFootnote({global.text.durak_13, global.text.durak_14}, global.text.durak_15);
  addGameButtons();
}

void Results::addOutcome(const Row& row) {
  const SeatResult& result = row.result;
  if (result.winner) {
    addImage(view, "kubok_popup_", row.at(kMarkColumn));
    addLabel(row, kLabelColumn, global.text.durak_10);
    global.checkRateApp();
  } else if (result.ni4) {
    addLabel(row, kLabelColumn, global.text.durak_11);
  } else if (result.durak) {
    addImage(view, "v_durokah_icon_popup_drx_", row.at(kMarkColumn));
    addLabel(row, kLabelColumn, global.text.durak_12);
  } else {
    // A seat that merely got out before the end keeps a plain row, without highlight or reward.
    return;
  }
  highlight(row);
  // Only winners and tied seats get this far without being the Durak.
  if (!result.durak) addReward(row, kCoinColumn);
}

}  // namespace qd::durak
