// What differs between one maker's build and another's: addresses, links and keys.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qd {

struct BuildSettings {
  // The services' base addresses. Nothing is sent to an empty one.
  std::string banner_url;
  std::string promo_url;

  std::string url_ios_en;
  std::string url_ios_ru;
  std::string url_android;
  std::string makers_url;
  std::string feedback_address;

  std::string push_project_number;

  // Changing one of these four makes every stored setting read as 0.
  std::string enhash_first_word;
  std::string enhash_second_word;
  std::string enhash_constant;
  std::string enhash_key_prefix;

  std::string banner_hmac_key;
};

// Reads the build's own settings, and over them the keys of `replacements`. Throws std::runtime_error, naming the
// file, when one is missing, is no JSON object or gives a setting a value that is not a text.
BuildSettings loadBuildSettings(const std::filesystem::path& resources,
                                const std::optional<std::filesystem::path>& replacements);

}  // namespace qd
