// The desktop's small services: the log, the time of day, the keyboard, the browser and the mail program.
#pragma once

#include "engine/ports.h"

namespace qd {

// Writes to standard error.
class ConsoleLog : public Log {
 public:
  void write(std::string_view line) override;
};

class SystemClock : public WallClock {
 public:
  Seconds sinceEpoch() const override;
};

class DesktopNative : public Native {
 public:
  void hideStatusBar() override {}
  void showKeyboard(bool shown) override;
  void openLink(const std::string& url) override;
  bool composeMail(const std::string& to, const std::string& subject) override;
};

std::string mailLink(std::string_view to, std::string_view subject);

}  // namespace qd
