// The results of a coin game or of one of its rounds: a row per seat, a footnote, and the two ways on.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "ui/overlay_frame.h"

namespace qd {

// Places in a row are fractions of its band, from the left end. Font sizes are given for the screens that the layout is
// drawn for, and follow the board where it is drawn smaller.
class ResultsOverlay : public Overlay {
 public:
  bool canBeInterrupted() const override { return false; }

 protected:
  static constexpr std::string_view kTournamentTitle = "itogi_turnira_h1_popup_drx_";
  static constexpr PerLayout<> kUsualRowStep{.pad = 1.08, .phone = 1};

  struct Row {
    SeatResult result;
    bool isUser;
    Rect* band;
    Text* name;
    double shift;  // of all its columns
    std::string shownName;
    double nameRoom;

    Point at(double across) const { return {band->x + shift + (across - 0.5) * band->width(), band->y}; }
    double acrossAt(double x) const { return (x - at(0).x) / band->width(); }
  };

  // Draws the title, and each seat's name on its band; the name takes up to `nameRoom` of it. The rows stand `rowStep`
  // name heights apart.
  ResultsOverlay(const Toolkit& toolkit, std::string_view title, double nameRoom = 0.4,
                 PerLayout<> rowStep = kUsualRowStep);

  double amountSize = global.px100;  // of the text beside a coin

  // A font size given for the layout's own screens, on this board.
  double sized(double fontSize) const { return textScale_ * fontSize; }

  const std::vector<Row>& rows() const { return rows_; }

  static void highlight(const Row& row) { row.band->color = kGold.withAlpha(0.2); }

  // A coin, with the amount ending a slant of its letters and as much again left of it. The coin keeps as clear of the
  // totals on its right. The names shrink if the amount is in the way of one.
  void addCoins(const Row& row, double across, std::string amount, std::string_view coinFrame = "coin_drx_big_");
  // The same, with "+" and the row's reward.
  void addReward(const Row& row, double across, std::string_view coinFrame = "coin_drx_big_");
  // A running total on a round badge, with the text for this round ending just left of it. The totals stand together,
  // so they share one size, at which each leaves its badge's rim and round ends clear.
  struct Totals {
    const Image& badge;
    Text& total;
    Text& round;
  };
  Totals addTotals(const Row& row, double across, int total, double totalSize, std::string round, double roundSize,
                   std::string_view badgeFrame = "round_bg_");
  // Small print that begins here and ends within the band.
  void addLabel(const Row& row, double across, std::string text);

  // Where the last row ends.
  double rowsBottom() const { return rows_.back().band->y + rows_.back().band->height() / 2; }
  // Under the rows: in several lines on tablets, in one on phones.
  void addFootnote(std::initializer_list<std::string> padLines, const std::string& phoneLine);

  // Between two rounds: leaving has to be confirmed, and going on builds the table afresh.
  void addRoundButtons();
  // After a game: to the main menu, or through it to a new game.
  void addGameButtons(Fade newGameFade = {});
  // The same ways on for games that are played in a row: the results stay, for the next game to count on from.
  void addContinueButtons();

 private:
  // The names stand together, so they share one size.
  void fitAllNames();
  void fitAllTotals();
  void addButtons(Action onExit, std::string_view continueFrame, Action onContinue);

  const double textScale_ = boardScale();
  std::vector<Row> rows_;
  std::vector<Totals> totals_;
};

}  // namespace qd
