// The rate dialog: four or five stars lead on to the store, fewer to a mail to the makers.
#pragma once

#include <string_view>
#include <vector>

#include "ui/overlay_frame.h"

namespace qd {

class RateApp : public Overlay {
 public:
  explicit RateApp(const Toolkit& toolkit);

  void didHide() override { global.prev_scene.clear(); }

 private:
  void showQuestion();
  void showAnswer();

  Point onBand(double down) const { return onBoard(0, bandDown_) + Point{0, down * bandHeight_}; }
  Point mainButtonPlace() const { return onBoard(0, pick({.pad = 0.23, .phone = 0.27})); }
  Point minorButtonPlace() const { return onBoard(0, pick({.pad = 0.37, .phone = 0.4})); }
  void addPageButton(std::string_view frame, Point place, Action action);
  void addStars(int count, double down);
  void choose(int count);

  void goToStore();
  void writeMail();

  double bandHeight_ = pick({.pad = 125, .phone = 150});
  double bandDown_ = pick({.pad = -0.1, .phone = -0.08});
  Group& page_ = view.add();
  std::vector<StateButton*> stars_;  // those on the page
  int chosen_ = 0;
};

}  // namespace qd
