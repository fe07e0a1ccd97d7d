#include "host/folders.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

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

fs::path made(const fs::path& folder) {
  std::error_code error;
  create_directories(folder, error);
  if (error) throw std::runtime_error(fmt::format("cannot make the folder {}: {}", folder.string(), error.message()));
  return absolute(folder);
}

}  // namespace

Folders makeFolders(const std::optional<fs::path>& dataDir) {
  const fs::path lasting = dataDir ? *dataDir : userFolder("XDG_DATA_HOME", ".local/share");
  const fs::path passing = dataDir ? *dataDir : userFolder("XDG_CACHE_HOME", ".cache");
  return {.resources = fs::read_symlink("/proc/self/exe").parent_path() / "assets",
          .documents = made(lasting / "documents"),
          .caches = made(passing / "caches"),
          .temporary = made(passing / "temporary")};
}

}  // namespace qd
