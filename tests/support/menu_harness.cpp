#include "support/menu_harness.h"

#include <algorithm>

#include "engine/files.h"

namespace qd {
namespace {

class StandIn : public Scene {
 public:
  explicit StandIn(bool showsResults) : showsResults_(showsResults) {}
  bool canBeInterrupted() const override { return !showsResults_; }

 private:
  bool showsResults_;
};

// "src.games.<id>.<screen>"
bool belongsToOneGame(const std::string& name) { return std::ranges::count(name, '.') == 3; }

}  // namespace

MenuHarness::MenuHarness(HarnessOptions options) : Harness(std::move(options)) { reachMenu(); }

std::string MenuHarness::savedRecord() const {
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
  Director::SceneMaker& maker = engine().scenes.makeScene;
  maker = [real = maker](const std::string& name) -> std::unique_ptr<Scene> {
    if (!belongsToOneGame(name)) return real(name);
    return std::make_unique<StandIn>(name.find(".results_") != std::string::npos);
  };
  waitForMenu();
  sounds.clear();
}

}  // namespace qd
