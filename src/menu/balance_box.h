// The main menu's coin box: the balance, or while that is low the countdown and the play-now picture by turns.
#pragma once

#include <optional>

#include "ui/coin_box.h"

namespace qd {

class BalanceBox : public CoinBox {
 public:
  explicit BalanceBox(const Toolkit& toolkit);

  void updateCoins();

  // With no time left to show, the balance comes back.
  void showCountdown(std::optional<Seconds> left);

 private:
  void showOnly(const Node& shown);

  const Record& record_;
  Text& countdown_;
  Image& playNow_;
  Seconds switchMark_{};  // the time that was left when the countdown or the picture last came up
};

}  // namespace qd
