/*
 * Draws the standings after a round or a whole game from the results that scoreRound has filled
 * in. Standings builds the shared part first, the penalties, the labels and the link to the
 * penalty table; the two derived overlays then go over the rows again to mark the winner and add
 * their buttons.
 */
#include "games/bura/results_bura.h"

#include "games/bura/penalty.h"
#include "games/bura/rules.h"

namespace qd::bura {
namespace {

constexpr double kNameRoom = 0.55;
constexpr double kCoinColumn = 0.53;
constexpr double kTotalsColumn = 0.715;
constexpr double kCupColumn = 0.795;
// Shared by the draw label, the out label and the winner's picture. They do not collide:
// scoreRound never marks a seat as both winner and drawn, and gives the best seat no penalty.
constexpr double kLabelColumn = 0.83;

}  // namespace

Standings::Standings(const Toolkit& toolkit, std::string_view title) : ResultsOverlay(toolkit, title, kNameRoom) {
  for (const Row& row : rows()) {
    addPenalties(row);
    if (row.result.winner || row.result.ni4) highlight(row);
    if (row.result.ni4) addLabel(row, kLabelColumn, global.text.bura_21);
    if (isOut(row.result)) addLabel(row, kLabelColumn, global.text.bura_22);
  }
  addPenaltyLink();
}

void Standings::addPenalties(const Row& row) {
  const SeatResult& result = row.result;
  const Totals texts = addTotals(row, kTotalsColumn, result.total_score, pick({.pad = 18.5, .phone = 20.5}),
                                 fmt::format("+{}", result.current_score), global.px100);
  // Tells a seat that was out before the round from one that this round put out: the latter has
  // just taken 2, 4 or 6 points and still shows them.
  const bool satOut = isOut(result) && result.current_score == 0;
  texts.round.isVisible = !satOut;
}

// The footnote, whose last words are white and open the penalty table.
void Standings::addPenaltyLink() {
  const double size = sized(pick({.pad = global.px58, .phone = global.px40}));
  Group& line = view.add();
  Text& sentence = addText(line, global.text.bura_24, plainText(size));
  Text& link = addText(line, global.text.bura_25, plainText(size, kWhite));
  // Centres the two texts as one line. With widths of 200 and 80, the sentence at -40 spans -140
  // to 60 and the link at 100 spans 60 to 140.
  sentence.x = -link.width() / 2;
  link.x = sentence.width() / 2;

  // Too faint to be seen.
  Image& touchArea = addImage(line, "kubok_popup_", link.position());
  touchArea.resize({link.width(), touchArea.height()});
  touchArea.alpha = 0.02;
  makeButton(touchArea, [this] { openAndComeBack(kPenalty); });

  line.moveTo({global.centerX, rowsBottom() + size});
  line.shrinkToWidth(0.9 * contentWidth());
}

RoundResults::RoundResults(const Toolkit& toolkit) : Standings(toolkit, "itogi_raunda_") {
  // After a draw no row has a winner, and the draw labels from Standings stand alone.
  for (const Row& row : rows()) {
    if (row.result.winner) addImage(view, "pobeditel_raunda_popup_", row.at(kLabelColumn)).anchor.x = 0;
  }
  addRoundButtons();
}

Results::Results(const Toolkit& toolkit) : Standings(toolkit, kTournamentTitle) {
  for (const Row& row : rows()) {
    if (!row.result.winner) continue;
    addReward(row, kCoinColumn);
    addImage(view, "kubok_popup_", row.at(kCupColumn));
    addImage(view, "pobeditel_turnira_popup_", row.at(kLabelColumn)).anchor.x = 0;
  }
  global.checkRateApp();
  addGameButtons(fade_time);
}

}  // namespace qd::bura
