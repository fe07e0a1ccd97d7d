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

  // Keeps the box between these two x of its parent: where it stands while it fits, else as near to that as it can
  // be, and smaller only when the room is too narrow for it.
  void keepWithin(double left, double right);

 protected:
  Text& line() { return txt_; }

 private:
  struct Room {
    double left;
    double right;
    double home;
  };

  double padding_;
  double widest_;
  std::optional<Room> room_;
  Rect& rect_;
  Text& txt_;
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
