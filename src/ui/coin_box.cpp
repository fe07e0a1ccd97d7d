/*
 * Lays out a box with a coin and a centred amount, which is fitted anew whenever it changes.
 */
#include "ui/coin_box.h"

namespace qd {

CoinBox::CoinBox(const Toolkit& toolkit, Size size, std::string text, double cornerRadius)
    : box(toolkit.addRect(*this, Box::around({}, size), kBoxShade, cornerRadius)),
      coin(toolkit.addImage(*this, "coin_pas_", {0.33 * size.width, 0})),
      amount(toolkit.addText(*this, "", plainText(toolkit.global.px80), {-0.45 * coin.width(), 0})) {
  setAmount(std::move(text));
}

void CoinBox::setAmount(std::string text) {
  constexpr double kGap = 2;
  amount.setText(std::move(text));
  // Centred text may reach equally far both ways: in a box 100 wide with a coin of 20, 2 * (33 -
  // 10 - 2 + 9) = 60.
  amount.shrinkToWidth(2 * (coin.x - coin.width() / 2 - kGap - amount.x));
}

Size menuCoinBoxSize(const Toolkit& toolkit) {
  const Size button = toolkit.images.frameSize("home_our_game_");
  return {toolkit.pick({.pad = 1.9, .phone = 1.7}) * button.width, 1.1 * button.height};
}

}  // namespace qd
