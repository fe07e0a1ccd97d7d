// The table of Bura's penalty points, opened from its results.
#pragma once

#include "ui/overlay_frame.h"

namespace qd::bura {

inline constexpr const char* kPenalty = "src.games.bura.penalty";

class Penalty : public Overlay {
 public:
  explicit Penalty(const Toolkit& toolkit);

  void didShow() override { play(Sound::s4); }
  bool canBeInterrupted() const override { return false; }

 private:
  void addRows();
};

}  // namespace qd::bura
