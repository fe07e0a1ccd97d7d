// The app's one-second tick: on whatever screen, it counts a low balance down to its free top-up.
#pragma once

#include <memory>
#include <optional>

#include "core/global.h"

namespace qd {

class FreeCoinsTick {
 public:
  explicit FreeCoinsTick(Global& global) : global_(global) {}

  // Hears the time left at every tick; none while no countdown runs.
  Hook<std::optional<Seconds>> onTick;

  // Does nothing while the tick is running.
  void start();

 private:
  void arm();
  std::optional<Seconds> tickFreeCoins();
  void topUp();

  Global& global_;
  // Only the pending timer keeps this alive, so it also tells when all timers have been cancelled.
  std::weak_ptr<const void> pending_;
};

}  // namespace qd
