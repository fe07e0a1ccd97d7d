/*
 * Start-up ties the engine, the global state, the toolkit and the services together and leaves the
 * rest to callbacks. The constructor returns while the splash is still waiting on the engine's
 * timeline; when that ends, handOver puts the main menu in the logo's place and passes on the
 * notification that launched the app, if there was one. The callbacks hold `this`, so an App must
 * stay at its address while its engine can call them.
 */
#include "app/app.h"

#include "app/scene_table.h"
#include "app/splash.h"
#include "core/config.h"
#include "core/loadfonts.h"
#include "core/scene_names.h"

namespace qd {

App::App(const Ports& ports, const Launch& launch)
    : engine(ports, displayConfigFor(ports.device)),
      global(engine, loadBuildSettings(ports.folders.resources, launch.settingsFile)) {
  ports.native.hideStatusBar();
  loadFonts(ports);
  // Set before the splash, a later step of which opens the logo scene by name.
  engine.scenes.makeScene = [this](const std::string& name) { return makeScene(name, toolkit_, services_); };
  playSplash(global, [this, notification = launch.notification] { handOver(notification); });
  installListeners();
}

void App::installListeners() {
  // Left to Android, the back key would close the app in the middle of a game.
  engine.onKey = [this](std::string_view key) { return key == "back" && global.onAndroid; };
  engine.onSuspend = {engine, [this] {
                        engine.log("applicationSuspend");
                        if (global.inited) services_.promotion.notif_mgr.shedule();
                      }};
  engine.onResume = {engine, [this] {
                       engine.log("applicationResume");
                       if (global.inited) services_.promotion.notif_mgr.cancelNotifications();
                     }};
}

void App::handOver(const std::optional<Notification>& launchNotification) {
  engine.scenes.removeScene(scene::kLogo);
  const std::string rule(42, '-');
  for (const std::string& line : {rule, std::string("START"), rule}) engine.log("{}", line);
  engine.scenes.goTo(scene::kMainMenu, fade_time);

  engine.log("[main] launchArgs\t{}", launchNotification ? "notification" : "none");
  if (!launchNotification) return;
  engine.log("calling onNotification");
  engine.onNotification(*launchNotification);
}

}  // namespace qd
