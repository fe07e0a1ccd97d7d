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
      txt_(toolkit.addText(*this, "", style.text)) {
  moveTo(toolkit.global.centre());
  setText(std::move(text));
  hide();
}

void Banner::setText(std::string text) {
  txt_.setText(std::move(text));
  txt_.shrinkToWidth((room_ ? room_->right - room_->left : widest_) - padding_);
  const double width = txt_.width() * txt_.xScale + padding_;
  rect_.resize({width, 1.2 * txt_.height()});
  if (room_) x = std::min(std::max(room_->home, room_->left + width / 2), room_->right - width / 2);
}

void Banner::keepWithin(double left, double right) {
  room_ = Room{.left = left, .right = right, .home = x};
  setText(txt_.text());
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
  upper_.moveTo({0, -0.55 * upper_.height()});
  lower_.moveTo({0, 0.55 * lower_.height()});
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
