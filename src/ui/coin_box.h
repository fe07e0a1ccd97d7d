// A dark rounded box that shows an amount of coins, with the coin sign in its right part.
#pragma once

#include <string>

#include "ui/toolkit.h"

namespace qd {

inline constexpr double kCoinBoxRadius = 14;

// Its position is its centre.
class CoinBox : public Group {
 public:
  CoinBox(const Toolkit& toolkit, Size size, std::string text, double cornerRadius = kCoinBoxRadius);

  // A long amount shrinks to keep clear of the coin.
  void setAmount(std::string text);

  const Rect& box;
  const Image& coin;
  Text& amount;  // in the middle of the room that the coin leaves
};

// The size of the main menu's box, which follows the button beside it.
Size menuCoinBoxSize(const Toolkit& toolkit);

}  // namespace qd
