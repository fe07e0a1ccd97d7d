/*
 * Draws a message on a shaded bar that is sized to its text, and a pair of such bars that show and
 * hide together. Each change of text or room lays the bar out again from the stored full text,
 * since the visible lines may hold just parts of it. Banners start hidden.
 */
#include "tables/drossiks/banner.h"

#include <algorithm>

namespace qd {

TextStyle messageText(const Toolkit& toolkit, Color color) {
  return plainText(toolkit.pick({.pad = 20, .phone = 24}), color);
}

Banner::Banner(const Toolkit& toolkit, std::string text)
    : Banner(toolkit, std::move(text), {.text = messageText(toolkit)}) {}

Banner::Banner(const Toolkit& toolkit, std::string text, const BannerStyle& style)
    : padding_(style.padding),
      widest_(0.96 * toolkit.global.sW),
      rect_(toolkit.addRect(*this, {}, kBlack.withAlpha(style.shade), style.cornerRadius)),
      txt_(toolkit.addText(*this, "", style.text)),
      lower_(toolkit.addText(*this, "", style.text)) {
  moveTo(toolkit.global.centre());
  setText(std::move(text));
  hide();
}

void Banner::setText(std::string text) {
  text_ = std::move(text);
  layOut(room_.value_or(widest_) - padding_);
}

void Banner::keepWithin(double left, double right) {
  // The bar is centred on x, so the nearer edge decides: at x = 200 between 50 and 300 the room is
  // 2 * 100 = 200. After a move this must be called again.
  room_ = 2 * std::min(x - left, right - x);
  layOut(*room_ - padding_);
}

void Banner::layOut(double room) {
  // Smaller than this, a line reads worse than two.
  constexpr double kLeastShrink = 0.75;

  txt_.setText(text_);
  lower_.setText("");
  txt_.shrinkToWidth(room);
  const double lineHeight = txt_.height();
  // A bar that was never given a room stays on one line, however small the text gets.
  if (room_ && txt_.xScale < kLeastShrink) {
    // At the blank that leaves the wider of the two lines narrowest.
    std::size_t best = std::string::npos;
    // Widths here are unscaled. A break must beat the whole text, and the first of equal ones
    // wins.
    double widest = txt_.width();
    for (std::size_t blank = text_.find(' '); blank != std::string::npos; blank = text_.find(' ', blank + 1)) {
      txt_.setText(text_.substr(0, blank));
      lower_.setText(text_.substr(blank + 1));
      if (std::max(txt_.width(), lower_.width()) < widest) {
        best = blank;
        widest = std::max(txt_.width(), lower_.width());
      }
    }
    txt_.setText(best == std::string::npos ? text_ : text_.substr(0, best));
    lower_.setText(best == std::string::npos ? "" : text_.substr(best + 1));
    // With room for 300, a text 600 wide would shrink to 0.5. Broken into 320 and 270, it is drawn
    // at 300 / 320 = 0.9375. A text without a blank stays whole at 0.5.
    txt_.setScale(std::min(1.0, room / widest));
  }
  lower_.setScale(txt_.xScale);

  const bool isTwoLines = !lower_.text().empty();
  const double scaled = lineHeight * txt_.xScale;
  txt_.y = isTwoLines ? -scaled / 2 : 0;
  lower_.y = scaled / 2;
  const double width = std::max(txt_.width(), lower_.width()) * txt_.xScale + padding_;
  // A single line keeps the bar at full height even when its text has shrunk. With a line height
  // of 24, that is 28.8; two lines at 0.9375 give 45 + 4.8 = 49.8.
  rect_.resize({width, isTwoLines ? 2 * scaled + 0.2 * lineHeight : 1.2 * lineHeight});
}

void Banner::show(std::string text) {
  setText(std::move(text));
  show();
}

TwoLineBanner::TwoLineBanner(const Toolkit& toolkit, std::string upper, std::string lower)
    : TwoLineBanner(toolkit, std::move(upper), std::move(lower), {.text = messageText(toolkit)}) {}

TwoLineBanner::TwoLineBanner(const Toolkit& toolkit, std::string upper, std::string lower, const BannerStyle& style)
    : upper_(add<Banner>(toolkit, std::move(upper), style)), lower_(add<Banner>(toolkit, std::move(lower), style)) {
  moveTo(toolkit.global.centre());
  // Each bar placed itself at the screen's centre, so both are moved again, now relative to this
  // group. With equal heights, 0.55 leaves a gap of a tenth of a bar.
  upper_.moveTo({0, -0.55 * upper_.height()});
  lower_.moveTo({0, 0.55 * lower_.height()});
  // Both bars hid themselves when made; they are shown here so that the group alone decides what
  // is seen.
  upper_.show();
  lower_.show();
  hide();
}

void TwoLineBanner::show(std::string upper, std::string lower) {
  upper_.setText(std::move(upper));
  lower_.setText(std::move(lower));
  show();
}

}  // namespace qd
