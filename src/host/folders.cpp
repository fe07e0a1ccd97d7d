#include "host/folders.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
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

// The reason in the middle of a sentence, as in "cannot use the data folder …: read-only file system".
[[noreturn]] void refuse(const fs::path& folder, std::string reason) {
  reason.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
  throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
}

// Not inherited by the programs that open links, which may outlive the app. A child that the app forks without running
// another program would still share it, and the lock with it, so each such child closes it first.
int openLockFile(const fs::path& folder) {
  const fs::path file = folder / "lock";
  constexpr const char* kNotPlain = "its file \"lock\" is not a plain file";
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0644);  // NOLINT
  struct stat facts {};
  if (descriptor < 0) {
    const int cause = errno;
    // A folder, a link or a socket in its place cannot be opened so, and is to blame rather than the data folder.
    refuse(folder, lstat(file.c_str(), &facts) == 0 && !S_ISREG(facts.st_mode) ? kNotPlain : std::strerror(cause));
  }
  if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
    close(descriptor);
    refuse(folder, kNotPlain);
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
  descriptor_ = openLockFile(folder);
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  const int cause = errno;
  close(descriptor_);
  if (cause == EWOULDBLOCK)
    throw FolderInUse(fmt::format("another copy is already running on the data folder {}", folder.string()));
  refuse(folder, std::strerror(cause));
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace qd
