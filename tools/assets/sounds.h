// Every sound of the app: the effects, the splash tune and the notification chime.
#pragma once

#include <filesystem>

namespace qd {

// Synthesises the sounds into `folder`, which is made if it is missing. Throws if a file cannot be written.
void buildSounds(const std::filesystem::path& folder);

}  // namespace qd
