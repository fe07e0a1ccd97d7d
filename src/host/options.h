// The command line, which the app and the driver have in common.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/duration.h"

namespace qd {

struct Options {
  std::optional<std::string> device;
  std::optional<std::string> locale;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> settings;
  std::optional<Seconds> epoch;
};

struct Program {
  std::string name;
  std::string description;
  bool takesEpoch = false;  // only a virtual wall clock can be set
  // For a program started from a desktop menu, which has no terminal to tell it in: shows why it stops, as a sentence.
  std::function<void(const std::string& sentence)> tellUser;
};

// Answers --help or calls `run`, and returns the exit status. A bad option or an exception is reported in one line,
// and told to the user.
int runProgram(const Program& program, int argc, char** argv, const std::function<void(const Options&)>& run);

// In a message box, which needs no window of the app's; where there is no display either, it shows nothing. For the
// end of a program: its output and log lead nowhere afterwards.
void showMessageBox(const std::string& sentence);

}  // namespace qd
