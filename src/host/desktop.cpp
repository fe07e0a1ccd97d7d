/*
 * Describes the device before the window is made from it, then fits its pixel size to the window
 * once that is open.
 */
#include "host/desktop.h"

#include "host/devices.h"
#include "host/event_loop.h"

namespace qd {

Desktop::Desktop(const Options& options)
    : lock_(options.dataDir),
      device_(describeDevice(options.device.value_or(kDefaultDevice), options.locale.value_or(systemLocale()),
                             machineId())),
      folders_(makeFolders(options.dataDir)) {
  window_.setIcon(folders_.resources / "textures/icon.png");
  if (options.device) return;
  // The tablet has the window's real pixels, and so gets the art that suits them.
  const double density = window_.pixelSize().height / device_.pixelWidth;
  // The window's height is set against the device's short side. At 1152 pixels high the density is
  // 1.5, so 768 by 1024 becomes 1152 by 1536.
  device_.pixelWidth = static_cast<int>(std::lround(device_.pixelWidth * density));
  device_.pixelHeight = static_cast<int>(std::lround(device_.pixelHeight * density));
}

Ports Desktop::ports() {
  return {device_, folders_, log_, clock_, fonts_, pictures_, audio_, http_, notifications_, native_};
}

void Desktop::run(Engine& engine) { EventLoop(engine, window_, http_, pictures_, notifications_).run(); }

}  // namespace qd
