// The state and services that the app owns and hands to every screen.
#pragma once

#include <string>

#include "core/build_settings.h"
#include "core/charity_manager.h"
#include "core/device_profile.h"
#include "core/game_data.h"
#include "core/hand_over.h"
#include "core/language_data.h"
#include "core/saves.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "engine/engine.h"

namespace qd {

// The fade of every scene and overlay that has one.
inline constexpr Fade fade_time{100ms};

// The profile and the layout are settled by the constructor, and hold for the whole run.
struct Global : DeviceProfile, Layout, HandOver {
  Global(Engine& appEngine, BuildSettings buildSettings);

  Engine& engine;
  const BuildSettings build;
  const Lang lang;
  const LocalText text;
  Saves saves;
  Settings settings;
  Rules rules;
  Stakes drx_coins;
  Sounds sounds;
  CharityManager charity;

  Point centre() const { return {centerX, centerY}; }

  // The sound belongs to the app, so it plays even if the screen that asked for it has gone.
  void playSound(Sound handle, Duration delay);

  void removeAllTimers() { engine.timeline.cancelAllTimers(); }

  // Makes the rate dialog due once enough games have been won.
  void checkRateApp();
  void playerWinsDrxGame();

  // Whether the user has not yet chosen a name.
  bool hasDefaultName() const;

 private:
  void checkPadOrPhone();
};

}  // namespace qd
