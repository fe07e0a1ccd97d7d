// The last five moves, and the button that takes them back, with its badge.
#pragma once

#include <deque>
#include <functional>

#include "ui/toolkit.h"

namespace qd {

class Undo {
 public:
  // What takes a move back. It finds the table as the move left it.
  using Revert = std::function<void()>;

  static constexpr std::size_t maxUndo = 5;

  Undo(const Toolkit& toolkit, Node& button) : toolkit_(toolkit), button_(button) {}

  // The moves that can be taken back, and all the moves that stand.
  std::size_t size() const { return list_.size(); }
  std::size_t movesMade() const { return forgotten_ + size(); }

  void add(Revert revert);

  // Takes the newest move back, if there is one. The button is dimmed when none is left.
  void undo();

 private:
  void refreshButton();

  Toolkit toolkit_;
  Node& button_;
  Node* badge_ = nullptr;
  std::deque<Revert> list_;
  std::size_t forgotten_ = 0;
};

}  // namespace qd
