// The whole app on a host's ports: start-up, and the listeners that last for the run.
#pragma once

#include <filesystem>
#include <optional>

#include "app/services.h"
#include "core/global.h"
#include "engine/engine.h"
#include "ui/image_factory.h"
#include "ui/toolkit.h"

namespace qd {

struct Launch {
  std::optional<std::filesystem::path> settingsFile;  // its keys replace those of the build settings
  std::optional<Notification> notification;           // the one that the user tapped to start the app
};

class App {
 public:
  // Throws std::runtime_error, with one line that names the cause, when the app cannot run.
  App(const Ports& ports, const Launch& launch);

  Engine engine;
  Global global;

 private:
  void installListeners();
  void handOver(const std::optional<Notification>& launchNotification);

  ImageFactory images_{global};
  Toolkit toolkit_{global, images_};
  Services services_{global};
};

}  // namespace qd
