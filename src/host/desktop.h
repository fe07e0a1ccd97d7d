// The desktop as a whole: a window and every port, standing in for a phone or a tablet.
#pragma once

#include <optional>

#include "engine/engine.h"
#include "host/curl_http.h"
#include "host/folders.h"
#include "host/mixer_audio.h"
#include "host/notification_store.h"
#include "host/options.h"
#include "host/picture_files.h"
#include "host/system_services.h"
#include "host/ttf_fonts.h"
#include "host/window.h"

namespace qd {

class Desktop {
 public:
  // Throws FolderInUse while another process runs on the same folders, and std::runtime_error for an unknown device, a
  // folder that cannot be made, or the lack of a display.
  explicit Desktop(const Options& options);

  Ports ports();
  const Window& window() const { return window_; }
  std::optional<Notification> takeLaunchNotification() { return notifications_.takeDue(); }

  // Until the user closes the window.
  void run(Engine& engine);

 private:
  FolderLock lock_;  // before anything touches a file
  DeviceInfo device_;
  Folders folders_;
  ConsoleLog log_;
  SystemClock clock_;
  TtfFonts fonts_;
  PictureFiles pictures_;
  Window window_{Window::Kind::Desktop, device_, fonts_, std::nullopt, folders_.caches / "drawing"};
  // After the window, because two threads must not start or stop parts of SDL at the same time.
  MixerAudio audio_{folders_.resources};
  CurlHttp http_;
  NotificationStore notifications_{folders_, clock_, log_};
  DesktopNative native_;
};

}  // namespace qd
