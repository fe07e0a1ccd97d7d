#include "engine/files.h"

#include <unistd.h>

#include <array>
#include <cstdio>

#include "engine/handle.h"

namespace qd {
namespace {

using File = Handle<std::FILE, std::fclose>;

bool writeAndSync(const std::filesystem::path& path, std::string_view content) {
  const File file(std::fopen(path.c_str(), "wb"));
  return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& file) {
  const File stream(std::fopen(file.c_str(), "rb"));
  if (!stream) return std::nullopt;
  std::string content;
  std::array<char, 16384> buffer{};
  while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), stream.get())) {
    content.append(buffer.data(), count);
  }
  if (std::ferror(stream.get()) != 0) return std::nullopt;
  return content;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content) {
  const std::filesystem::path draft = file.string() + ".draft";
  std::error_code error;
  if (writeAndSync(draft, content)) {
    std::filesystem::rename(draft, file, error);
    if (!error) return true;
  }
  std::filesystem::remove(draft, error);
  return false;
}

}  // namespace qd
