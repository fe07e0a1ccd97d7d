// A fresh folder that is deleted, with all that it holds, when its owner is done.
#pragma once

#include <filesystem>
#include <string_view>

namespace qd {

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }

  // Makes a file inside, with the folders on the way to it, and returns its whole path.
  std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace qd
