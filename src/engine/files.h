// Whole files, read and written in one step.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/handle.h"

namespace qd {

using File = Handle<std::FILE, std::fclose>;

// Null unless the path names a regular file, or a link to one. Opening never waits, as it would for a pipe or a device;
// `mode` is "rb" or "wb".
File openRegularFile(const std::filesystem::path& file, const char* mode);

// Nothing unless the file could be read to its end.
std::optional<std::string> readFile(const std::filesystem::path& file);

// Replaces the file so that a kill or a full disk at any moment leaves the old content or the new. Tells whether it
// did.
[[nodiscard]] bool writeFileAtomically(const std::filesystem::path& file, std::string_view content);

}  // namespace qd
