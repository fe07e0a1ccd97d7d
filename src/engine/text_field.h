// A one-line field for typing, with its text centred and a blinking caret at the end, both kept within its size.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/shapes.h"

namespace qd {

class TextField : public Group {
 public:
  TextField(Engine& engine, Size size, const TextStyle& style);

  // Called after the user has changed the text.
  std::function<void()> onEdit;

  const std::string& text() const { return label_.text(); }
  // Control characters and invalid UTF-8 are dropped.
  void setText(std::string_view text);

  void type(std::string_view typed) { edit(text() + std::string(typed)); }
  void backspace();

  Box bounds() const override { return Box::around({}, size_); }

 private:
  void edit(const std::string& newText);
  void showCaret(bool shown);

  Timeline& timeline_;
  Size size_;
  Text& label_;
  Rect& caret_;
  Owner blink_;
};

}  // namespace qd
