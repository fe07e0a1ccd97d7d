#include "host/options.h"

#include <fmt/format.h>
#include <pthread.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "host/child_process.h"
#include "host/devices.h"
#include "host/sdl.h"

namespace qd {
namespace {

constexpr std::int64_t kLatestEpoch = 253'402'300'799;  // the end of the year 9999

template <typename Text = std::string, typename Value>
CLI::Option* addOption(CLI::App& parser, const char* name, const char* kind, std::optional<Value>& value,
                       const std::string& help) {
  const auto keep = [&value](const Text& given) { value.emplace(given); };
  return parser.add_option_function<Text>(name, keep, help)->option_text(kind);
}

std::string sentence(std::string text) {
  if (text.empty()) return text;
  text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
  return text.ends_with('.') ? text : text + '.';
}

}  // namespace

int runProgram(const Program& program, int argc, char** argv, const std::function<void(const Options&)>& run) {
  Options options;
  CLI::App parser(program.description, program.name);
  addOption(parser, "--device", "NAME", options.device,
            fmt::format("The device to stand in for: {}", fmt::join(deviceNames(), ", ")));
  addOption(parser, "--locale", "CODE", options.locale, "The language, such as en or ru");
  addOption(parser, "--data-dir", "DIR", options.dataDir, "Where to keep the player's data");
  addOption(parser, "--settings", "FILE", options.settings, "JSON whose keys replace those of the build settings");
  if (program.takesEpoch) {
    addOption<std::int64_t>(parser, "--epoch", "SECONDS", options.epoch, "The wall clock at start")
        ->check(CLI::Range(std::int64_t{0}, kLatestEpoch));
  }

  try {
    parser.parse(argc, argv);
    run(options);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", parser.help());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.name, error.what());
    if (program.tellUser) program.tellUser(sentence(error.what()));
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

// SDL shows the box from a child process of its own, which would outlive the app if the app were killed meanwhile. Here
// that child dies with the app, and gets no output to keep open: the sentence is on standard error already.
void showMessageBox(const std::string& sentence) {
  static const pid_t app = getpid();
  pthread_atfork(nullptr, nullptr, [] { dieWithTheApp(app); });
  static_cast<void>(pointStandardFilesAtNothing());
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kAppName, sentence.c_str(), nullptr);
}

}  // namespace qd
