#include "engine/text_field.h"

#include "engine/strings.h"

namespace qd {
namespace {

constexpr double kCaretWidth = 1;
constexpr Duration kBlinkTime = 530ms;

}  // namespace

TextField::TextField(Engine& engine, Size size, const TextStyle& style)
    : timeline_(engine.timeline),
      size_(size),
      label_(add<Text>(engine.ports.fonts, "", style)),
      caret_(add<Rect>(Size{kCaretWidth, style.font.size}, style.color)) {
  engine.attachKeyboard(*this);
  setText("");
}

void TextField::setText(std::string_view text) {
  label_.setText(printable(text));
  label_.shrinkToWidth(size_.width);
  caret_.x = label_.width() * label_.xScale / 2 + kCaretWidth;
  blink_.cancelAll();
  showCaret(true);
}

void TextField::backspace() {
  if (!text().empty()) edit(std::string(cutToBytes(text(), text().size() - 1)));
}

void TextField::edit(const std::string& newText) {
  setText(newText);
  if (onEdit) onEdit();
}

void TextField::showCaret(bool shown) {
  caret_.isVisible = shown;
  timeline_.after(blink_, kBlinkTime, [this, shown] { showCaret(!shown); });
}

}  // namespace qd
