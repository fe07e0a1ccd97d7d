/*
 * Composes the bust message from three pieces written left to right, each starting where the last
 * one ended.
 */
#include "games/ochko/points_message.h"

namespace qd::ochko {

const std::string& pointsWord(const LocalText& text, int points) {
  // So 21 takes ochko_3, 23 takes ochko_1, and 25 and 30 take ochko_2.
  const int lastDigit = points % 10;
  if (lastDigit == 1) return text.ochko_3;
  return lastDigit >= 2 && lastDigit <= 4 ? text.ochko_1 : text.ochko_2;
}

PointsMessage::PointsMessage(const Toolkit& toolkit, int points) : Banner(toolkit, toolkit.global.text.ochko_8) {
  const LocalText& text = toolkit.global.text;
  Text& sample = line();
  // The banner's own line is hidden but still gives the width from which the pieces' left start is
  // taken.
  sample.isVisible = false;

  Point pen{-sample.width() / 2, 0};
  const auto write = [&](const std::string& piece, Color color) -> Text& {
    Text& written = toolkit.addText(*this, piece, messageText(toolkit, color), pen);
    written.anchor.x = 0;
    pen.x += written.width();
    return written;
  };
  write(text.ochko_9, kCream);
  // Measured on the widest number, so that the last word stays in its place.
  write(" 99 ", kWarningRed).setText(fmt::format(" {}", points));
  write(pointsWord(text, points), kCream);
}

}  // namespace qd::ochko
