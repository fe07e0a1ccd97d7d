#include "host/folders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qd {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAppFolder = "quellmars-and-drossiks";

// By the XDG base directory rules, which ignore a relative path.
fs::path userFolder(const char* variable, const char* belowHome) {
  if (const char* const base = std::getenv(variable); base && *base == '/') return fs::path(base) / kAppFolder;
  const char* const home = std::getenv("HOME");
  if (!home) throw std::runtime_error("no home folder: set HOME or use --data-dir");
  return fs::path(home) / belowHome / kAppFolder;
}

// What lasts: the documents.
fs::path lastingFolder(const std::optional<fs::path>& dataDir) {
  return dataDir ? *dataDir : userFolder("XDG_DATA_HOME", ".local/share");
}

fs::path made(const fs::path& folder) {
  std::error_code error;
  create_directories(folder, error);
  if (error) throw std::runtime_error(fmt::format("cannot make the folder {}: {}", folder.string(), error.message()));
  return absolute(folder);
}

// Not inherited by the programs that open links, which may outlive the app.
int openLockFile(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0644);  // NOLINT
  if (descriptor < 0) throw std::runtime_error(fmt::format("cannot lock {}: {}", file.string(), std::strerror(errno)));
  struct stat facts {};
  if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
    close(descriptor);
    throw std::runtime_error(fmt::format("cannot lock {}: it is not a file", file.string()));
  }
  return descriptor;
}

}  // namespace

Folders makeFolders(const std::optional<fs::path>& dataDir) {
  const fs::path lasting = lastingFolder(dataDir);
  const fs::path passing = dataDir ? *dataDir : userFolder("XDG_CACHE_HOME", ".cache");
  return {.resources = fs::read_symlink("/proc/self/exe").parent_path() / "assets",
          .documents = made(lasting / "documents"),
          .caches = made(passing / "caches"),
          .temporary = made(passing / "temporary")};
}

FolderLock::FolderLock(const std::optional<fs::path>& dataDir) {
  const fs::path folder = made(lastingFolder(dataDir));
  descriptor_ = openLockFile(folder / "lock");
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  const int cause = errno;
  close(descriptor_);
  if (cause == EWOULDBLOCK)
    throw FolderInUse(fmt::format("another copy is already running on the data folder {}", folder.string()));
  throw std::runtime_error(fmt::format("cannot lock {}: {}", (folder / "lock").string(), std::strerror(cause)));
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace qd
