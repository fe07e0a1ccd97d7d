/*
 * Shows each seat's points and running wins, and marks the rows that won or drew. Columns are set
 * in badge widths from a point measured on the title, and fromBadge turns them into the fractions
 * across a row that the drawing calls expect.
 */
#include "games/ochko/results_ochko.h"

#include "games/ochko/rules.h"

namespace qd::ochko {
namespace {

constexpr std::string_view kTitle = "itogo_igri_h1_popup_drx_";
constexpr std::string_view kCup = "kubok_popup_";

constexpr double kBadgeColumn = 0.45;  // in title widths
// From the badge, in its widths.
constexpr double kCoinOffset = -3.2;
constexpr double kPointsOffset = -1.5;
constexpr double kCupOffset = 1.3;

constexpr double kTallySize = 20.5;

}  // namespace

Results::Results(const Toolkit& toolkit) : ResultsOverlay(toolkit, kTitle) {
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
      addTotals(row, fromBadge(0), result.wins, kTallySize, std::to_string(result.points), global.px100);
  texts.total.color = kGold;
  // The round's points are moved out of the badge, 1.5 badge widths to its left.
  texts.round.anchor.x = 0.5;
  texts.round.moveTo(row.at(fromBadge(kPointsOffset)));
  if (isBust(result.points)) texts.round.color = kWarningRed;
}

void Results::addOutcome(const Row& row) {
  const double cup = fromBadge(kCupOffset);
  // Starts 0.9 cup widths right of the cup's centre; dividing by the band's width turns that into
  // a fraction of the row.
  const double label = cup + 0.9 * images.frameSize(kCup).width / row.band->width();
  highlight(row);
  addReward(row, fromBadge(kCoinOffset));
  if (row.result.winner) {
    addImage(view, kCup, row.at(cup));
    addImage(view, "pobeditel_raunda_popup_", row.at(label)).anchor.x = 0;
    global.checkRateApp();
  } else {
    addLabel(row, label, global.text.ochko_11);
  }
  if (row.isUser) play(row.result.winner ? Sound::p_s10 : Sound::p_s10_1);
}

// The title is the ruler of the columns.
double Results::fromBadge(double badgeWidths) const {
  // With a title 400 wide and a badge 40 wide, the badge lies 180 right of the centre, and an
  // offset of -1.5 gives 120.
  const double badge = global.centerX + kBadgeColumn * images.frameSize(kTitle).width;
  // The first row converts for all of them, so there must be at least one row.
  return rows().front().acrossAt(badge + badgeWidths * images.frameSize("round_bg_").width);
}

}  // namespace qd::ochko
