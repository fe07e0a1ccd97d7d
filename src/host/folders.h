// Where the app's files live on the desktop.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/ports.h"

namespace qd {

// Makes the three writable folders, inside `dataDir` or else where the platform keeps such things. The resources are
// the folder "assets" beside the executable. Throws std::runtime_error when a folder cannot be made.
Folders makeFolders(const std::optional<std::filesystem::path>& dataDir);

}  // namespace qd
