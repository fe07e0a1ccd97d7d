#include "games/ochko/results_ochko.h"

#include "games/ochko/rules.h"

namespace qd::ochko {
namespace {

constexpr PerLayout<> kNameRoom{.pad = 0.27, .phone = 0.31};
constexpr double kCoinColumn = 0.535;
constexpr double kBadgeColumn = 0.745;
constexpr double kCupColumn = 0.815;
constexpr double kLabelColumn = 0.85;

constexpr PerLayout<> kTallySize{.pad = 15, .phone = 20.5};
constexpr PerLayout<> kPointsSize{.pad = 21, .phone = 28};
constexpr double kPointsGap = 3;  // lest the points and the tally read as one number

}  // namespace

Results::Results(const Toolkit& toolkit)
    : ResultsOverlay(toolkit, "itogo_igri_h1_popup_drx_", toolkit.pick(kNameRoom)) {
  for (const Row& row : rows()) {
    addPoints(row);
    if (row.result.winner || row.result.ni4) addOutcome(row);
  }
  addFootnote({global.text.ochko_12, global.text.ochko_14}, global.text.ochko_13);
  addContinueButtons();
}

void Results::addPoints(const Row& row) {
  const SeatResult& result = row.result;
  const Totals texts =
      addTotals(row, kBadgeColumn, result.wins, pick(kTallySize), std::to_string(result.points), pick(kPointsSize));
  texts.total.color = kGold;
  texts.round.x -= kPointsGap;
  if (isBust(result.points)) texts.round.color = kWarningRed;
}

void Results::addOutcome(const Row& row) {
  highlight(row);
  addReward(row, kCoinColumn);
  if (row.result.winner) {
    addImage(view, "kubok_popup_", row.at(kCupColumn));
    addImage(view, "pobeditel_raunda_popup_", row.at(kLabelColumn)).anchor.x = 0;
    global.checkRateApp();
  } else {
    addLabel(row, kLabelColumn, global.text.ochko_11);
  }
  if (row.isUser) play(row.result.winner ? Sound::p_s10 : Sound::p_s10_1);
}

}  // namespace qd::ochko
