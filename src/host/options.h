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
  bool hasWindow = false;   // and so can tell the user in a message box that another copy holds the folders
};

// Answers --help or calls `run`, and returns the exit status. A bad option or an exception is reported in one line.
int runProgram(const Program& program, int argc, char** argv, const std::function<void(const Options&)>& run);

}  // namespace qd
