/*
 * Keeps reverts in a deque, newest at the back, and redraws the button and its badge after each
 * change.
 */
#include "tables/quellmars/undo.h"

namespace qd {

void Undo::add(Revert revert) {
  list_.push_back(std::move(revert));
  if (list_.size() > maxUndo) {
    list_.pop_front();
    ++forgotten_;
  }
  refreshButton();
}

void Undo::undo() {
  if (!list_.empty()) {
    // Taken off the list before it runs, so size() and movesMade() already leave the move out
    // during the revert.
    const Revert revert = std::move(list_.back());
    list_.pop_back();
    revert();
  }
  refreshButton();
}

void Undo::refreshButton() {
  button_.alpha = list_.empty() ? 0.5 : 1;
  if (badge_) std::exchange(badge_, nullptr)->remove();
  if (list_.empty()) return;
  const Point corner = button_.position() + Point{button_.width() / 2, -button_.height() / 2};
  badge_ = &toolkit_.addImage(*button_.parent(), fmt::format("{}_pas_", list_.size()), corner);
}

}  // namespace qd
