// Runs the app from a script: commands on standard input, answers on standard output, the log on standard error.
#include <iostream>

#include "drive/commands.h"
#include "host/options.h"

namespace qd {
namespace {

void drive(const Options& options) {
  const HarnessOptions defaults;
  Harness harness({.device = options.device.value_or(defaults.device),
                   .locale = options.locale.value_or(defaults.locale),
                   .dataDir = options.dataDir,
                   .settings = options.settings,
                   .epoch = options.epoch.value_or(defaults.epoch),
                   .echoLog = true});
  for (std::string line; std::getline(std::cin, line);) std::cout << answer(harness, line) << '\n' << std::flush;
  harness.suspend();  // as closing the window does
}

}  // namespace
}  // namespace qd

int main(int argc, char** argv) {
  const qd::Program program{.name = "quellmars-drive",
                            .description = "Runs the app with no window, on a virtual clock, from a script.",
                            .takesEpoch = true};
  return qd::runProgram(program, argc, argv, qd::drive);
}
