// Reading, writing and taking apart the builder's text files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qd::assets {

std::string readText(const std::filesystem::path& file);
void writeText(const std::filesystem::path& file, std::string_view text);

// The pieces between the separators, without the blanks around them.
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace qd::assets
