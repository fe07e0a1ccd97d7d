/*
 * Counts down to a saved deadline and replaces it when it is unset or too old.
 */
#include "core/charity_manager.h"

namespace qd {
namespace {

constexpr Seconds kPeriod = 90min;
constexpr Seconds kGrace = 3s;

}  // namespace

Seconds CharityManager::getTimeUntilCoins() {
  engine_.log("--");
  logDeadline();
  const Seconds left = deadline() - now();
  // Up to 3 s late still counts: -2 s is returned as it is, while -4 s starts a new period of 5400
  // s.
  if (saves_.data().NextCoinsTime != kNoCountdown && left >= -kGrace) return left;
  setNextCoinsTime();
  return kPeriod;
}

void CharityManager::setNextCoinsTime() {
  engine_.log("setNextCoinsTime");
  saves_.data().NextCoinsTime = (now() + kPeriod).count();
  saves_.save();
  logDeadline();
}

void CharityManager::logDeadline() const { engine_.log("global.saves:data().NextCoinsTime\t{}", deadline().count()); }

}  // namespace qd
