/*
 * Builds a band for each entry of `global.res_data`, on which a game's own overlay then places
 * coins, totals and labels. `rows_` and `totals_` are kept because these elements limit one
 * another: a new total refits all the totals, and a new amount may narrow its row's name and so
 * refit all the names. Coins give way just to totals that are already there, so a row's totals
 * have to be added before its coins.
 */
#include "tables/drossiks/results_drx.h"

#include <algorithm>

#include "engine/strings.h"
#include "tables/drossiks/names.h"

namespace qd {
namespace {

constexpr double kBoardGrowth = 2;
constexpr double kNameInset = 8;
constexpr double kHeadingPull = 0.15;  // how far the columns move for each unit of the heading's width
// Of its badge: a total keeps clear of the rim of a round badge, and of the round ends of a long one.
constexpr Size kTotalRoom{0.6, 0.9};

}  // namespace

// The first entry of `res_data` is taken for the user, whose name comes from the saves and not
// from the result. Rows are spaced by the name's height before `fitAllNames` runs, so a long name
// does not pull them together.
ResultsOverlay::ResultsOverlay(const Toolkit& toolkit, std::string_view title, double nameRoom, PerLayout<> rowStep)
    : Overlay(toolkit, kBoardGrowth) {
  global.setPlayerName = {};
  const Image& heading = addCentred(title, -0.38);

  // For bands 1000 wide, a heading of 650 moves the columns 0.15 * (650 - 550) = 15 to the right,
  // and one of 450 moves them 15 to the left.
  const double width = 0.88 * contentWidth();
  // The columns stand further right under a wider heading. A tournament's rows are too full to move.
  const double shift = title == kTournamentTitle ? 0 : kHeadingPull * (heading.width() - 0.55 * width);
  double y = onBoard(0, -0.22).y;
  for (const SeatResult& result : global.res_data) {
    const bool isUser = rows_.empty();
    std::string shownName = isUser ? global.saves.data().player_name : result.name;
    // The band is added empty, ahead of the name so that it lies behind it, and gets its size once
    // the name's height is known.
    Rect& band = addRect(view, Box::around({global.centerX, y}, {}), kRowShade);
    Text& name = addText(view, std::string(trimmed(shownName)), fancyText(sized(pick({.pad = 25, .phone = 35}))),
                         {global.centerX - width / 2 + kNameInset, y});
    name.anchor.x = 0;
    band.resize({width, pick({.pad = 1.03, .phone = 0.95}) * name.height()});
    rows_.push_back({.result = result,
                     .isUser = isUser,
                     .band = &band,
                     .name = &name,
                     .shift = shift,
                     .shownName = std::move(shownName),
                     .nameRoom = nameRoom * width - kNameInset});
    y += pick(rowStep) * name.height();
  }
  fitAllNames();
}

void ResultsOverlay::fitAllNames() {
  std::vector<NameSlot> slots;
  for (const Row& row : rows_) slots.push_back({*row.name, row.shownName, row.nameRoom});
  fitNames(slots, sized(global.px40));
}

// Finds the one scale that suits the tightest badge, never above 1. A total of 40 by 30 on a badge
// of 50 by 50 allows 0.6 * 50 / 40 = 0.75, and then every total is drawn at 0.75 or less.
void ResultsOverlay::fitAllTotals() {
  double scale = 1;
  for (const Totals& texts : totals_) {
    const Size badge = texts.badge.size() * texts.badge.xScale;
    const Size total = texts.total.size();
    scale = std::min(
        {scale, kTotalRoom.width * badge.width / total.width, kTotalRoom.height * badge.height / total.height});
  }
  for (const Totals& texts : totals_) texts.total.setScale(scale);
}

void ResultsOverlay::addCoins(const Row& row, double across, std::string amount, std::string_view coinFrame) {
  const double size = sized(amountSize);
  const double gap = 2 * kFancySlant * size;
  Image& coin = addImage(view, coinFrame, row.at(across));
  // The totals of all rows count here, not just this row's, so coins asked for at the same place
  // stay in one column.
  for (const Totals& texts : totals_) coin.x = std::min(coin.x, placed(texts.round).left - gap - coin.width() / 2);
  const Point end = coin.position() - Point{coin.width() / 2 + gap, 0};
  Text& text = addText(view, std::move(amount), fancyText(size), end);
  text.anchor.x = 1;

  // `rows()` hands out const rows, so the one to change is found by its address: `row` must be an
  // element of `rows_`, not a copy. Its name's room can only get smaller.
  Row& changed = rows_.at(static_cast<std::size_t>(&row - rows_.data()));
  const double nameGap = gapAfterName(engine().ports.fonts, row.name->font());
  changed.nameRoom = std::min(changed.nameRoom, end.x - text.width() - nameGap - row.name->x);
  fitAllNames();
}

void ResultsOverlay::addReward(const Row& row, double across, std::string_view coinFrame) {
  addCoins(row, across, fmt::format("+{}", row.result.reward), coinFrame);
}

ResultsOverlay::Totals ResultsOverlay::addTotals(const Row& row, double across, int total, double totalSize,
                                                 std::string round, double roundSize, std::string_view badgeFrame) {
  const Image& badge = addImage(view, badgeFrame, row.at(across));
  const double roundGap = 0.1 * badge.height() + kFancySlant * sized(roundSize);
  const Totals& texts =
      totals_.emplace_back(badge, addText(view, std::to_string(total), fancyText(sized(totalSize)), badge.position()),
                           addText(view, std::move(round), fancyText(sized(roundSize)),
                                   badge.position() - Point{badge.width() / 2 + roundGap, 0}));
  texts.round.anchor.x = 1;
  fitAllTotals();
  return texts;
}

void ResultsOverlay::addLabel(const Row& row, double across, std::string text) {
  Text& label = addText(view, std::string(trimmed(text)), plainText(sized(global.px40)), row.at(across));
  label.anchor.x = 0;
  // The band's `x` is its middle, so the text stops 1% short of the right end: at 990 for a band
  // 1000 wide around 500.
  label.shrinkToWidth(row.band->x + 0.49 * row.band->width() - label.x);
}

void ResultsOverlay::addFootnote(std::initializer_list<std::string> padLines, const std::string& phoneLine) {
  const double y = rowsBottom() + pick({.pad = 0.32, .phone = 0.25}) * rows_.back().band->height();
  if (global.onTablet) {
    addSmallPrint(padLines, sized(global.px58), y);
  } else {
    addSmallPrint({phoneLine}, sized(global.px40), y);
  }
}

void ResultsOverlay::addButtons(Action onExit, std::string_view continueFrame, Action onContinue) {
  constexpr double kGap = 16;
  const Point middle = onBoard(0, 0.38);
  Node& exit = addButton("viyti_popup_drx_", middle, std::move(onExit));
  Node& onward = addButton(continueFrame, middle, std::move(onContinue));
  // Each button moves by half of the other's width and half the gap, which centres the pair:
  // widths of 200 and 300 reach from -258 to -58 and from -42 to 258.
  exit.x -= (onward.width() + kGap) / 2;
  onward.x += (exit.width() + kGap) / 2;
}

void ResultsOverlay::addRoundButtons() {
  const auto askToLeave = [this] {
    // `SettingsDrxConfirm` reads this to choose the main menu over a new game.
    global.to_menu = true;
    openAndComeBack(scene::kSettingsDrxConfirm);
  };
  addButtons(askToLeave, "next_roud_", [this] { scenes().goTo(scene::table(global.game_type), fade_time); });
}

void ResultsOverlay::addGameButtons(Fade newGameFade) {
  const auto leave = [this] {
    global.res_data.clear();
    leaveForMainMenu();
  };
  const auto playAgain = [this, newGameFade] {
    global.res_data.clear();
    leaveForNewGame(newGameFade);
  };
  addButtons(leave, "igrat_zanovo_popup_drx_", playAgain);
}

void ResultsOverlay::addContinueButtons() {
  addButtons([this] { leaveForMainMenu(); }, "prodoljit_popup_", [this] { leaveForNewGame(); });
}

}  // namespace qd
