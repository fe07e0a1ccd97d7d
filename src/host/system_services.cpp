#include "host/system_services.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdio>
#include <iostream>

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

}  // namespace

void ConsoleLog::write(std::string_view line) { std::cerr << std::string(line) + '\n'; }

Seconds SystemClock::sinceEpoch() const {
  return std::chrono::floor<Seconds>(std::chrono::system_clock::now().time_since_epoch());
}

void DesktopNative::showKeyboard(bool shown) { shown ? SDL_StartTextInput() : SDL_StopTextInput(); }

// SDL hands the link to xdg-open as one argument, with no shell in between.
void DesktopNative::openLink(const std::string& url) { SDL_OpenURL(url.c_str()); }

bool DesktopNative::composeMail(const std::string& to, const std::string& subject) {
  return hasMailProgram() && SDL_OpenURL(mailLink(to, subject).c_str()) == 0;
}

std::string mailLink(std::string_view to, std::string_view subject) {
  return fmt::format("mailto:{}?subject={}", percentEncoded(to), percentEncoded(subject));
}

}  // namespace qd
