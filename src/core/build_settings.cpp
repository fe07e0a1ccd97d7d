/*
 * Fills the settings from JSON files, by a table that pairs a key's name with the field it sets.
 * loadBuildSettings runs readInto on the build's own file and then, if given, on the replacements,
 * so the later file wins key by key. A fault in either file throws, and no half-filled settings
 * reach the caller.
 */
#include "core/build_settings.h"

#include <fmt/core.h>

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/files.h"

namespace qd {
namespace {

struct Key {
  const char* name;
  std::string BuildSettings::*field;
};

// A new field needs an entry here to be read; a key in the file without an entry is ignored.
constexpr std::array kKeys{
    Key{"banner_url", &BuildSettings::banner_url},
    Key{"promo_url", &BuildSettings::promo_url},
    Key{"url_ios_en", &BuildSettings::url_ios_en},
    Key{"url_ios_ru", &BuildSettings::url_ios_ru},
    Key{"url_android", &BuildSettings::url_android},
    Key{"makers_url", &BuildSettings::makers_url},
    Key{"feedback_address", &BuildSettings::feedback_address},
    Key{"push_project_number", &BuildSettings::push_project_number},
    Key{"enhash_first_word", &BuildSettings::enhash_first_word},
    Key{"enhash_second_word", &BuildSettings::enhash_second_word},
    Key{"enhash_constant", &BuildSettings::enhash_constant},
    Key{"enhash_key_prefix", &BuildSettings::enhash_key_prefix},
    Key{"banner_hmac_key", &BuildSettings::banner_hmac_key},
};

void readInto(BuildSettings& settings, const std::filesystem::path& file) {
  const auto fault = [&](std::string_view what) {
    return std::runtime_error(fmt::format("the settings file {} {}", file.string(), what));
  };
  const std::optional<std::string> content = readFile(file);
  if (!content) throw fault("cannot be read");
  // With exceptions turned off, malformed JSON comes back as a discarded value, which is no
  // object, so the next test catches it too.
  const auto json = nlohmann::json::parse(*content, nullptr, false);
  if (!json.is_object()) throw fault("is not a JSON object");

  for (const auto [name, field] : kKeys) {
    const auto value = json.find(name);
    // An absent key keeps what the earlier file set, or an empty text if neither file has it.
    if (value == json.end()) continue;
    if (!value->is_string()) throw fault(fmt::format("gives \"{}\" a value that is not a text", name));
    settings.*field = value->get<std::string>();
  }
}

}  // namespace

BuildSettings loadBuildSettings(const std::filesystem::path& resources,
                                const std::optional<std::filesystem::path>& replacements) {
  BuildSettings settings;
  readInto(settings, resources / "data/build_settings.json");
  if (replacements) readInto(settings, *replacements);
  return settings;
}

}  // namespace qd
