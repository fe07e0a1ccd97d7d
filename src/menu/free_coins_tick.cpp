/*
 * Keeps a one-second timer going by arming the next one as each fires, and each time tells the
 * listener how long a balance below kLowBalance must still wait, or none once it is high enough or
 * has just been topped up.
 */
#include "menu/free_coins_tick.h"

namespace qd {
namespace {

constexpr Duration kInterval = 1000ms;
constexpr Coins kToppedUpBalance = 100;

}  // namespace

void FreeCoinsTick::start() {
  if (pending_.expired()) arm();
}

void FreeCoinsTick::arm() {
  const auto token = std::make_shared<char>();
  pending_ = token;
  global_.engine.timeline.after(global_.engine, kInterval, [this, token] {
    // The token is still held here, so a start() from the listener adds no second chain.
    onTick(tickFreeCoins());
    arm();
  });
}

std::optional<Seconds> FreeCoinsTick::tickFreeCoins() {
  if (global_.saves.data().coins >= kLowBalance) return std::nullopt;
  const Seconds left = global_.charity.getTimeUntilCoins();
  if (left > 0s) return left;
  topUp();
  return std::nullopt;
}

void FreeCoinsTick::topUp() {
  Record& record = global_.saves.data();
  record.NextCoinsTime = kNoCountdown;
  record.coins = kToppedUpBalance;
  global_.saves.save();
  global_.sounds.play(Sound::purchase);
  global_.updateCoins();
}

}  // namespace qd
