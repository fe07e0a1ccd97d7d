#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace qd {
namespace {

bool writeAndSync(const std::filesystem::path& path, std::string_view content) {
  const File file = openRegularFile(path, "wb");
  return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

File openRegularFile(const std::filesystem::path& file, const char* mode) {
  const bool isForWriting = std::strcmp(mode, "wb") == 0;
  const int flags = isForWriting ? O_WRONLY | O_CREAT : O_RDONLY;
  const int descriptor = open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);  // NOLINT(*-vararg)
  if (descriptor < 0) return nullptr;
  struct stat facts {};
  // Only now may a file be emptied: it is known to be one.
  if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode) || (isForWriting && ftruncate(descriptor, 0) != 0) ||
      fcntl(descriptor, F_SETFL, flags) != 0) {  // NOLINT(*-vararg)
    close(descriptor);
    return nullptr;
  }
  File stream(fdopen(descriptor, mode));
  if (!stream) close(descriptor);
  return stream;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
  const File stream = openRegularFile(file, "rb");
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
