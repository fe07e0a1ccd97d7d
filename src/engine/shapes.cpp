/*
 * Measures, hit-tests and paints the leaves of the tree. Size and anchor give a shape its box in
 * its own coordinates, and `item` joins that box to the placement handed down from the parents. A
 * text is laid out when it is made or changed, into a constant block that its draw items share, so
 * painting measures nothing. The layout also sets the size, on which bounds and hits depend.
 */
#include "engine/shapes.h"

#include "engine/strings.h"

namespace qd {
namespace {

// Breaks at blanks. A word that is too long by itself gets a line of its own.
void wrap(Fonts& fonts, const TextStyle& style, std::string_view paragraph, std::vector<std::string>& lines) {
  // Unset means that no word has come yet, which is not the same as a line that begins with an
  // empty word: leading blanks are thus kept.
  std::optional<std::string> line;
  for (const std::string_view word : split(paragraph, ' ')) {
    if (!line) {
      line = word;
    } else if (std::string longer = *line + ' ' + std::string(word);
               fonts.width(style.font, longer) <= *style.wrapWidth) {
      line = std::move(longer);
    } else {
      lines.push_back(std::exchange(*line, word));
    }
  }
  // An empty paragraph also ends here and gives one empty line, so it keeps its height.
  lines.push_back(line.value_or(""));
}

}  // namespace

Box Shape::bounds() const {
  // With an anchor of 0.5, a width of 40 runs from -20 to 20.
  const double left = -anchor.x * size_.width;
  const double top = -anchor.y * size_.height;
  return {left, top, left + size_.width, top + size_.height};
}

void Shape::collectHits(Point point, std::vector<Node*>& hits) {
  if (size_.width <= 0 || !(isSeen() || isHitTestable)) return;
  if (bounds().contains(toParent().inverse(point))) hits.push_back(this);
}

DrawItem Shape::item(decltype(DrawItem::content) content, const Placement& placement) const {
  return {.content = std::move(content),
          .box = bounds(),
          .toScreen = placement.toScreen,
          .rotation = placement.rotation,
          .color = color,
          .alpha = placement.alpha,
          .clip = placement.clip,
          .layer = placement.layer};
}

Rect::Rect(Size size, Color fill, double cornerRadius) : Shape(size), cornerRadius_(cornerRadius) { color = fill; }

void Rect::paintSelf(const Placement& placement, std::vector<DrawItem>& items) const {
  // The radius is held to half the shorter side: 5 on a 10 by 4 rectangle becomes 2.
  items.push_back(item(Fill{std::min({cornerRadius_, width() / 2, height() / 2})}, placement));
}

void Image::paintSelf(const Placement& placement, std::vector<DrawItem>& items) const {
  if (sprite_) items.push_back(item(sprite_, placement));
}

Text::Text(Fonts& fonts, std::string text, TextStyle style) : Shape({}), fonts_(fonts), style_(std::move(style)) {
  color = style_.color;
  // Must run before anything reads `block_`, which is null until then.
  layOut(std::move(text));
}

void Text::setText(std::string text) {
  if (text != block_->text) layOut(std::move(text));
}

void Text::cutToWidth(double room) {
  // A copy, because `setText` replaces the block that `text()` refers to while `kept` still points
  // into the old text.
  const std::string whole = text();
  std::string_view kept = whole;
  constexpr double kRounding = 1e-9;  // a text scaled to fill its room exactly fits it
  while (!kept.empty() && width() * xScale > room + kRounding) {
    // Taking off one byte takes off the whole last character, since `cutToBytes` steps back to its
    // beginning. "ab cd" becomes "ab c…", then "ab…". If nothing is left, the ellipsis stands
    // alone, whatever its width.
    kept = trimmed(cutToBytes(kept, kept.size() - 1));
    setText(std::string(kept) + "…");
  }
}

void Text::paintSelf(const Placement& placement, std::vector<DrawItem>& items) const {
  if (!block_->text.empty()) items.push_back(item(block_, placement));
}

void Text::layOut(std::string text) {
  TextBlock block{.text = std::move(text), .font = style_.font};
  // The paragraphs are views into `block.text`, which must neither change nor move until the loop
  // is done.
  for (const std::string_view paragraph : split(block.text, '\n')) {
    if (style_.wrapWidth) {
      wrap(fonts_, style_, paragraph, block.lines);
    } else {
      block.lines.emplace_back(paragraph);
      block.size.width = std::max(block.size.width, fonts_.width(style_.font, paragraph));
    }
  }
  block.size.width = style_.wrapWidth.value_or(block.size.width);
  block.size.height = fonts_.lineHeight(style_.font) * static_cast<double>(block.lines.size());
  resize(block.size);
  block_ = std::make_shared<const TextBlock>(std::move(block));
}

}  // namespace qd
