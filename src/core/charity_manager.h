// The 90-minute countdown to the free coins. Its deadline is in the save record, so it runs on across restarts.
#pragma once

#include "core/saves.h"
#include "engine/engine.h"

namespace qd {

class CharityManager {
 public:
  CharityManager(const Engine& engine, Saves& saves) : engine_(engine), saves_(saves) {}

  // Starts a new period when none runs or its deadline was missed, so the answer is never below -3 s.
  Seconds getTimeUntilCoins();

 private:
  void setNextCoinsTime();
  void logDeadline() const;
  Seconds deadline() const { return Seconds(saves_.data().NextCoinsTime); }
  Seconds now() const { return engine_.ports.wallClock.sinceEpoch(); }

  const Engine& engine_;
  Saves& saves_;
};

}  // namespace qd
