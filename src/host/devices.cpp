/*
 * Builds a device description from a table of profiles, a locale and an identifier. The name picks
 * the profile, whose pixels and diagonal give the density and the sides in inches, and the locale
 * is cut down to its language. The last two functions get the locale and the identifier from the
 * machine itself.
 */
#include "host/devices.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "engine/digest.h"
#include "engine/files.h"

namespace qd {
namespace {

struct Profile {
  std::string_view name;
  Platform platform;
  const char* model;
  int pixelWidth;
  int pixelHeight;
  double diagonalInches;
};

// Each is held upright, with the short side as its width. kDefaultDevice has to name one of these,
// or describeDevice() throws.
constexpr std::array kProfiles{
    Profile{"tablet", Platform::IOS, "iPad", 768, 1024, 9.7},
    Profile{"tablet-hd", Platform::IOS, "iPad", 1536, 2048, 9.7},
    Profile{"phone", Platform::IOS, "iPhone", 640, 1136, 4},
    Profile{"phone-small", Platform::IOS, "iPhone", 640, 960, 3.5},
    Profile{"phone-large", Platform::IOS, "iPhone", 750, 1334, 4.7},
    Profile{"phone-plus", Platform::IOS, "iPhone", 1080, 1920, 5.5},
    Profile{"android-phone", Platform::Android, "Android phone", 480, 800, 4},
    Profile{"android-tablet", Platform::Android, "Android tablet", 800, 1280, 8},
    Profile{"lowres", Platform::Android, "Android tablet", 400, 640, 7},
};

std::string languageOf(std::string_view locale) {
  // "ru_RU.UTF-8" gives "ru", and "C.UTF-8" gives "C" and so "en". Without a separator the whole
  // locale is kept.
  const std::string language(locale.substr(0, locale.find_first_of("_-.@")));
  return language.empty() || language == "C" || language == "POSIX" ? "en" : language;
}

}  // namespace

std::vector<std::string> deviceNames() {
  std::vector<std::string> names(kProfiles.size());
  std::ranges::transform(kProfiles, names.begin(), &Profile::name);
  return names;
}

DeviceInfo describeDevice(std::string_view name, std::string_view locale, const std::string& id) {
  const auto* const profile = std::ranges::find(kProfiles, name, &Profile::name);
  if (profile == kProfiles.end()) throw std::runtime_error(fmt::format("unknown device {}", name));
  // The tablet's 768 by 1024 pixels have a diagonal of 1280, which over 9.7 inches is about 132 to
  // the inch, so it is some 5.8 inches wide.
  const double dpi = std::hypot(profile->pixelWidth, profile->pixelHeight) / profile->diagonalInches;
  return {.platform = profile->platform,
          .model = profile->model,
          .pixelWidth = profile->pixelWidth,
          .pixelHeight = profile->pixelHeight,
          .widthInches = profile->pixelWidth / dpi,
          .heightInches = profile->pixelHeight / dpi,
          .approximateDpi = dpi,
          .appName = kAppName,
          .deviceId = id,
          .vendorId = id,
          .localeLanguage = languageOf(locale),
          .uiLanguage = languageOf(locale)};
}

std::string systemLocale() {
  // The first that is set wins, and one set to nothing counts as unset.
  for (const char* const variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* const value = std::getenv(variable); value && *value != '\0') return value;
  }
  return "";
}

std::string machineId() { return hmacMd5(kAppName, readFile("/etc/machine-id").value_or("")); }

}  // namespace qd
