// What works on for the whole run behind the screens, in the order in which it starts.
#pragma once

#include "menu/free_coins_tick.h"
#include "promo/promotion.h"

namespace qd {

struct Services {
  explicit Services(Global& global) : promotion(global), tick(global) {}

  Promotion promotion;
  FreeCoinsTick tick;
};

}  // namespace qd
