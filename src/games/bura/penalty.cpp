/*
 * Lays out an overlay that pairs each number of penalty points with its reason, adds a note below,
 * and fits the whole block to the screen's width. Both of its buttons step back to the overlay
 * beneath.
 */
#include "games/bura/penalty.h"

#include <utility>

namespace qd::bura {
namespace {

constexpr double kRowStep = 18;
constexpr double kLabelGap = 4;

}  // namespace

Penalty::Penalty(const Toolkit& toolkit) : Overlay(toolkit) {
  getDarkBg(tallBandHeight());
  addTitle("pravila_h1_popup_");
  addRows();
  addCloseButton([this] { stepBack(fade_time); });
  addBackButton([this] { stepBack(fade_time); });
}

void Penalty::addRows() {
  const LocalText& text = global.text;
  TextStyle small = plainText(pick({.pad = 12.5, .phone = 14}));
  Group& rows = view.add();
  double y = 0;
  for (const auto& [points, reason] : {std::pair(text.bura_11, text.bura_12), std::pair(text.bura_13, text.bura_14),
                                       std::pair(text.bura_15, text.bura_16), std::pair(text.bura_17, text.bura_18)}) {
    Text& label = addText(rows, points, plainText(pick({.pad = 15, .phone = 16.5})), {0, y});
    Text& explanation = addText(rows, reason, small, {label.width() + kLabelGap, y});
    label.anchor.x = explanation.anchor.x = 0;
    y += kRowStep;
  }
  const bool bringsItsOwnLines = text.bura_19.find('\n') != std::string::npos;
  // The width is read after the four rows are in and before the note is, so the note wraps to the
  // rows and cannot widen them.
  if (!bringsItsOwnLines) small.wrapWidth = rows.width();
  addText(rows, text.bura_19, small, {0, y + kRowStep / 2}).anchor = {0, 0};

  // The margin follows the screen, so where a phone shows the tablet's board it must be held on that board.
  const double left = std::max(pick({.pad = 80, .phone = 50}), global.centerX - 0.44 * contentWidth());
  rows.moveTo({left, onBoard(0, -0.23).y});
  // The room shrinks when the margin is held. On a tablet with centerX 240 and a content width of
  // 400, left is 80 instead of 64, leaving 416 - 80 = 336.
  rows.shrinkToWidth(global.centerX + 0.44 * contentWidth() - left);
}

}  // namespace qd::bura
