// A line of text on a dark rounded box: the table's messages and the seats' speech bubbles.
#pragma once

#include <optional>
#include <string>

#include "ui/toolkit.h"

namespace qd {

struct BannerStyle {
  TextStyle text;
  double padding = 30;  // how much wider than its text the box is
  double shade = 0.5;
  double cornerRadius = 12;
};

// How the messages in the middle of the screen are written.
TextStyle messageText(const Toolkit& toolkit, Color color = kCream);

// Hidden at first.
class Banner : public Group {
 public:
  // A message in the middle of the screen.
  Banner(const Toolkit& toolkit, std::string text);
  Banner(const Toolkit& toolkit, std::string text, const BannerStyle& style);

  void setText(std::string text);
  void show(std::string text);
  void show() { isVisible = true; }
  void hide() { isVisible = false; }

  // Keeps the box between these two x of its parent, centred where it stands. A text too wide for that room is
  // printed a little smaller or, where that would take too much off it, broken at a blank into two lines.
  void keepWithin(double left, double right);

 protected:
  Text& line() { return txt_; }

 private:
  // Shows the text on one line or two, at the one scale at which each line fits the room.
  void layOut(double room);

  std::string text_;
  double padding_;
  double widest_;
  std::optional<double> room_;  // the width that the box may take on both sides of its centre
  Rect& rect_;
  Text& txt_;    // the whole text, or its first line
  Text& lower_;  // the second line, empty while the text takes one
};

// Two lines, each on a box of its own, in the middle of the screen. Hidden at first.
class TwoLineBanner : public Group {
 public:
  TwoLineBanner(const Toolkit& toolkit, std::string upper, std::string lower);
  TwoLineBanner(const Toolkit& toolkit, std::string upper, std::string lower, const BannerStyle& style);

  void show(std::string upper, std::string lower);
  void show() { isVisible = true; }
  void hide() { isVisible = false; }

 private:
  Banner& upper_;
  Banner& lower_;
};

}  // namespace qd
