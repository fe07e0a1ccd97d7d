/*
 * Builds the two result sheets from the flags and points that score has set. The ScoreSheet
 * constructor runs first and writes what both share; RoundResults and Results then go over the
 * same rows to add the winner's mark, and Results the rewards too.
 */
#include "games/hearts/results_hearts.h"

namespace qd::hearts {
namespace {

constexpr double kNameRoom = 0.5;  // in the winner's row the reward takes some of it
constexpr double kCoinColumn = 0.49;
constexpr double kTotalColumn = 0.68;  // the long badge keeps clear of the moon beside it
constexpr double kIconColumn = 0.77;
constexpr double kLabelColumn = 0.805;
constexpr double kCupColumn = 0.96;

constexpr std::string_view kLongBadge = "round_bg_wide_";  // every game ends with a total of three digits
constexpr std::string_view kMoon = "moon_icon_popup_drx_";
constexpr std::string_view kSun = "sun_icon_popup_drx_";

}  // namespace

ScoreSheet::ScoreSheet(const Toolkit& toolkit, std::string_view title, PerLayout<> rowStep)
    : ResultsOverlay(toolkit, title, kNameRoom, rowStep) {
  // Set before the loop, which passes it on to addTotals.
  amountSize = pick({.pad = 18.5, .phone = 28});
  for (const Row& row : rows()) {
    const SeatResult& result = row.result;
    addTotals(row, kTotalColumn, result.total_score, pick({.pad = 17.5, .phone = 23.5}),
              fmt::format("+{}", result.current_score), amountSize, kLongBadge);
    // A sole lowest seat is the winner, while seats that tie for lowest have ni4 instead. A tie
    // therefore highlights several rows, each with its label, and no row has a winner's mark.
    if (result.winner || result.ni4) highlight(row);
    if (result.ni4) addLabel(row, kLabelColumn, global.text.hearts_9);
  }
  addFootnote({global.text.hearts_6, global.text.hearts_7}, global.text.hearts_8);
}

void ScoreSheet::addWinnerMark(const Row& row, std::string_view label, std::string_view icon) {
  // Anchored at its left edge, so the label begins at the column whatever its width.
  addImage(view, label, row.at(kLabelColumn)).anchor.x = 0;
  if (row.result.moon) addImage(view, icon, row.at(kIconColumn));
}

RoundResults::RoundResults(const Toolkit& toolkit) : ScoreSheet(toolkit, "itogi_raunda_", kUsualRowStep) {
  for (const Row& row : rows()) {
    if (row.result.winner) addWinnerMark(row, "pobeditel_raunda_popup_", kMoon);
  }
  addRoundButtons();
}

Results::Results(const Toolkit& toolkit) : ScoreSheet(toolkit, kTournamentTitle, {.pad = 1, .phone = 1.05}) {
  for (const Row& row : rows()) {
    // Only these seats were given a reward: the prize for a winner, the stake for those who tied.
    if (row.result.winner || row.result.ni4) addReward(row, kCoinColumn, "coin_drx_small_");
    if (!row.result.winner) continue;
    // Taking every card also sets moon, so addWinnerMark does show the sun.
    addWinnerMark(row, "pobeditel_turnira_popup_", row.result.sun ? kSun : kMoon);
    addImage(view, "kubok_popup_", row.at(kCupColumn));
    // Reached at most once, as a tie leaves no winner.
    global.checkRateApp();
  }
  addGameButtons();
}

}  // namespace qd::hearts
