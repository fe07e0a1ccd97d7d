/*
 * Shows one of three faces in the same place: the coins, a countdown or a play-now picture. There
 * is no timer here: the faces take turns only as showCountdown is called with new times, and a
 * call without a time brings the coins back.
 */
#include "menu/balance_box.h"

namespace qd {
namespace {

constexpr Seconds kCountdownTurn = 6s;
constexpr Seconds kPictureTurn = 3s;

constexpr PerLayout<Size> kEnglishPlayNow{.pad = {110, 15}, .phone = {162, 23}};
constexpr PerLayout<Size> kRussianPlayNow{.pad = {114, 18}, .phone = {170, 28}};

Image& addPlayNow(const Toolkit& toolkit, Group& parent) {
  const Global& global = toolkit.global;
  return toolkit.images.newImageRectFromFile(
      parent, fmt::format("{}/playnow_{}.png", artFolder(global.lang), global.PadPhoneSuf),
      global.pick(global.lang == Lang::English ? kEnglishPlayNow : kRussianPlayNow));
}

}  // namespace

BalanceBox::BalanceBox(const Toolkit& toolkit)
    : CoinBox(toolkit, menuCoinBoxSize(toolkit), ""),
      record_(toolkit.global.saves.data()),
      countdown_(toolkit.addText(*this, "", plainText(toolkit.global.px80), amount.position())),
      playNow_(addPlayNow(toolkit, *this)) {
  playNow_.moveTo(amount.position());
  updateCoins();
  showOnly(amount);
}

void BalanceBox::updateCoins() { setAmount(std::to_string(record_.coins)); }

void BalanceBox::showCountdown(std::optional<Seconds> left) {
  if (!left) {
    showOnly(amount);
    return;
  }
  // Minutes do not wrap into hours: 125 seconds give 02:05, and 3700 give 61:40.
  countdown_.setText(fmt::format("{:02}:{:02}", *left / 1min, (*left % 1min).count()));

  // The time left can jump either way: over a suspend, or when a new period starts.
  const Seconds shownFor = abs(switchMark_ - *left);
  // Coming from the coins, the countdown shows at once. If that was at 100 seconds left, the
  // picture follows at 94 and the countdown again at 91.
  if (!amount.isVisible && shownFor < (countdown_.isVisible ? kCountdownTurn : kPictureTurn)) return;
  switchMark_ = *left;
  showOnly(countdown_.isVisible ? static_cast<Node&>(playNow_) : countdown_);
}

void BalanceBox::showOnly(const Node& shown) {
  for (Node* face : std::initializer_list<Node*>{&amount, &countdown_, &playNow_}) face->isVisible = face == &shown;
}

}  // namespace qd
