/*
 * Makes a uniquely named folder at construction, writes files under it on request and deletes the
 * whole tree at destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/files.h"

namespace qd {

// In memory where that is possible, because every save waits for the disk.
TempFolder::TempFolder() {
  for (const std::filesystem::path& parent :
       {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
    std::string name = parent / "quellmars-XXXXXX";
    // mkdtemp writes the final name over the X's in this buffer, so `path_` is taken from it only
    // afterwards.
    if (!mkdtemp(name.data())) continue;
    path_ = name;
    return;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  // With an error_code a failed removal does not throw out of the destructor.
  std::error_code ignored;
  remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(const std::filesystem::path& name, std::string_view content) const {
  std::filesystem::path file = path_ / name;
  create_directories(file.parent_path());
  if (!writeFileAtomically(file, content)) throw std::runtime_error("cannot write " + file.string());
  return file;
}

}  // namespace qd
