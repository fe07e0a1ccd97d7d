/*
 * Brings the app to its main menu on construction and after restartToMenu(), and clears the sounds
 * made on the way, so that a test starts with none recorded.
 */
#include "support/menu_harness.h"

#include "engine/files.h"

namespace qd {

MenuHarness::MenuHarness(HarnessOptions options) : Harness(std::move(options)) { reachMenu(); }

std::string MenuHarness::savedRecord() const {
  // A file that cannot be read counts as an empty record.
  return readFile(folders().documents / "quellmarsanddrossiks_025.txt").value_or("");
}

void MenuHarness::restartToMenu(Seconds away) {
  restart(away);
  reachMenu();
}

void MenuHarness::enterTable(const std::string& game) {
  global().game_type = game;
  engine().scenes.goTo(scene::table(game));
}

void MenuHarness::press(std::string_view name) {
  tapOn(name);
  waitUntil([this] { return !engine().scenes.isFading(); });
}

void MenuHarness::reachMenu() {
  waitForMenu();
  sounds.clear();
}

}  // namespace qd
