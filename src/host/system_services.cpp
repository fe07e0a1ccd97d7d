#include "host/system_services.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <iostream>

#include "host/child_process.h"
#include "host/sdl.h"

namespace qd {
namespace {

std::string percentEncoded(std::string_view text) {
  constexpr std::string_view kPlainMarks = "-._~@";
  std::string encoded;
  for (const char character : text) {
    const auto byte = static_cast<unsigned char>(character);
    const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || kPlainMarks.find(character) != std::string_view::npos;
    encoded += isPlain ? std::string(1, character) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

// Opening a link succeeds before it is known whether anything takes it, so this is asked beforehand.
bool hasMailProgram() {
  const Handle<std::FILE, pclose> answer(popen("xdg-mime query default x-scheme-handler/mailto 2>/dev/null", "r"));
  return answer && std::isgraph(std::fgetc(answer.get()));
}

// Hands the link to xdg-open as one argument, with no shell in between. The program that takes it may outlive the app,
// so it gets none of the app's files, not even its output: else `quellmars | tee log` would wait for the browser. The
// grandchild has no parent to wait for it. Tells whether xdg-open could be started.
bool openWithDesktop(const std::string& url) {
  const pid_t child = fork();
  if (child == 0) {
    if (fork() == 0) {
      static_cast<void>(pointStandardFilesAtNothing());
      close_range(STDERR_FILENO + 1, ~0U, 0);
      execlp("xdg-open", "xdg-open", url.c_str(), nullptr);
      _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void ConsoleLog::write(std::string_view line) { std::cerr << std::string(line) + '\n'; }

Seconds SystemClock::sinceEpoch() const {
  return std::chrono::floor<Seconds>(std::chrono::system_clock::now().time_since_epoch());
}

void DesktopNative::showKeyboard(bool shown) { shown ? SDL_StartTextInput() : SDL_StopTextInput(); }

void DesktopNative::openLink(const std::string& url) { static_cast<void>(openWithDesktop(url)); }

bool DesktopNative::composeMail(const std::string& to, const std::string& subject) {
  return hasMailProgram() && openWithDesktop(mailLink(to, subject));
}

std::string mailLink(std::string_view to, std::string_view subject) {
  return fmt::format("mailto:{}?subject={}", percentEncoded(to), percentEncoded(subject));
}

}  // namespace qd
