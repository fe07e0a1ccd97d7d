// Whole files, read and written in one step.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/handle.h"

namespace qd {

using File = Handle<std::FILE, std::fclose>;

// For reading. Null unless the path names a regular file, or a link to one. Opening never waits, as it would for a
// pipe or a device.
File openRegularFile(const std::filesystem::path& file);

// Nothing unless the file could be read to its end.
std::optional<std::string> readFile(const std::filesystem::path& file);

// Replaces the file so that a kill or a full disk at any moment leaves the old content or the new. The new content is
// written to a draft beside it, always a file of its own made afresh, never through a link or into what a stale draft
// was. Tells whether it did, and when not, why.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& file, std::string_view content,
                                       std::error_code& reason);
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace qd
