#include "engine/text_field.h"

#include "engine/strings.h"

namespace qd {
namespace {

constexpr double kCaretWidth = 1;
constexpr double kCaretRoom = 1.5 * kCaretWidth;  // from the end of the text to the caret's far edge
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
  // Room on both sides keeps the text centred and the caret inside the field.
  label_.shrinkToWidth(size_.width - 2 * kCaretRoom);
  caret_.x = label_.width() * label_.xScale / 2 + kCaretRoom - kCaretWidth / 2;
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
