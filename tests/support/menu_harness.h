// The app at its main menu, with short cuts to any table or overlay.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/scene_names.h"
#include "support/harness.h"

namespace qd {

inline constexpr const char* kClickSound = "sounds/click-4.mp3";

class MenuHarness : public Harness {
 public:
  explicit MenuHarness(HarnessOptions options = {});

  Record& record() { return global().saves.data(); }
  // The save record as it is on disk.
  std::string savedRecord() const;
  std::vector<std::string> takeSounds() { return std::exchange(sounds, {}); }

  void restartToMenu(Seconds away = 0s);
  void enterMenu() { engine().scenes.goTo(scene::kMainMenu); }
  void enterTable(const std::string& game);
  void show(const std::string& overlay) { engine().scenes.showOverlay(overlay); }

  // Taps, and waits out the fade that may follow.
  void press(std::string_view name);

 private:
  void reachMenu();
};

}  // namespace qd
