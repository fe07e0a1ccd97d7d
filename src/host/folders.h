// Where the app's files live on the desktop.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/ports.h"

namespace qd {

// Makes the three writable folders, inside `dataDir` or else where the platform keeps such things. The resources are
// the folder "assets" beside the executable. Throws std::runtime_error when a folder cannot be made.
Folders makeFolders(const std::optional<std::filesystem::path>& dataDir);

struct FolderInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Keeps every other process off the player's data for as long as it lives. A phone runs one copy of an app at a time,
// and the record counts on that: two copies would each save their own balance. The kernel lets go of the lock when the
// process ends, however it ends, so a crash leaves nothing to clear up.
class FolderLock {
 public:
  // Throws FolderInUse when another process holds the lock, and std::runtime_error when it cannot be taken.
  explicit FolderLock(const std::optional<std::filesystem::path>& dataDir);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_;
};

}  // namespace qd
