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
  // The margin follows the screen, so where a phone shows the tablet's board it must be held on that board.
  const double left = std::max(pick({.pad = 80, .phone = 50}), global.centerX - 0.42 * contentWidth());
  const double right = global.centerX + 0.45 * contentWidth();
  const double smallSize = pick({.pad = 12.5, .phone = 14});
  const LocalText& text = global.text;

  double y = onBoard(0, -0.23).y;
  for (const auto& [points, reason] : {std::pair(text.bura_11, text.bura_12), std::pair(text.bura_13, text.bura_14),
                                       std::pair(text.bura_15, text.bura_16), std::pair(text.bura_17, text.bura_18)}) {
    Text& label = addText(view, points, plainText(pick({.pad = 15, .phone = 16.5})), {left, y});
    Text& explanation = addText(view, reason, plainText(smallSize), {left + label.width() + kLabelGap, y});
    label.anchor.x = explanation.anchor.x = 0;
    shrinkToFit(explanation, right - explanation.x);
    y += kRowStep;
  }

  TextStyle wrapped = plainText(smallSize);
  wrapped.wrapWidth = right - left;
  addText(view, text.bura_19, wrapped, {left, y + kRowStep - smallSize / 2}).anchor = {0, 0};
}

}  // namespace qd::bura
