// Whole files, read and written in one step.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qd {

// Nothing unless the file could be read to its end.
std::optional<std::string> readFile(const std::filesystem::path& file);

// Replaces the file so that a kill or a full disk at any moment leaves the old content or the new. Tells whether it
// did.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace qd
