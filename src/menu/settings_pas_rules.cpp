#include "menu/settings_pas_rules.h"

#include "engine/scroll_view.h"

namespace qd {
namespace {

constexpr double kGap = 3;

// In widths of the board, or of the screen where the board is wider.
constexpr double kAreaWidth = 0.9;
constexpr double kMargin = 0.05;
constexpr double kTextWidth = 0.8;

}  // namespace

RulesOverlay::RulesOverlay(const Toolkit& toolkit) : Overlay(toolkit) {
  const Action leave = [this] { stepBack(fade_time); };
  const SheetButton& close = addCloseButton(leave);
  addBackButton(leave);

  const double height = tallBandHeight();
  const Group& band = getDarkBg(height, pick({.pad = 0.03, .phone = 0}));
  addTitle("pravila_h1_popup_");

  // On the narrowest phones the board reaches beyond the screen: the text and its scroll bar keep to what is seen.
  const double width = kAreaWidth * contentWidth();
  auto& area = view.add<ScrollView>(engine(), Size{width, height}, images.fileSprite("textures/scrollBar.png"));
  area.moveTo({board.x - width / 2, band.y - height / 2});
  // On phones the close button comes down to the area's top right corner, where the bar would begin.
  area.barTop = std::max(0.0, placed(close).bottom + kClearGap - area.y);
  if (const auto found = global.rules.find(global.game_type); found != global.rules.end()) {
    displayRules(area.content, found->second);
  }
}

void RulesOverlay::displayRules(Group& content, const std::vector<RulesSection>& sections) {
  if (sections.empty()) return;
  const TextStyle heading = plainText(pick({.pad = 15, .phone = 16.5}));
  const TextStyle body = plainText(pick({.pad = 12.5, .phone = 14}), kBodyText);

  double top = kMargin * contentWidth() - kGap;
  for (const RulesSection& section : sections) {
    top += addParagraph(content, section.header, heading, top).height() + 1.5 * kGap;
    top += addParagraph(content, section.text, body, top).height();
  }
  // An unseen heading lets the last line scroll clear of the area's edge.
  addParagraph(content, sections.front().header, heading, top + kGap).isVisible = false;
}

Text& RulesOverlay::addParagraph(Group& content, const std::string& text, TextStyle style, double top) {
  style.wrapWidth = kTextWidth * contentWidth();
  Text& paragraph = addText(content, text, std::move(style), {kMargin * contentWidth(), top});
  paragraph.anchor = {0, 0};
  return paragraph;
}

}  // namespace qd
