/*
 * Reads regular files whole and replaces files by renaming a finished draft over them. Reading
 * checks the open descriptor before wrapping it in a stream. Writing stays on a bare descriptor so
 * that the data can be synced before the rename puts it under the real name.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace qd {
namespace {

// Call it straight after the call that failed, since a later one may overwrite `errno`.
std::error_code lastError() { return {errno, std::system_category()}; }

// The draft is made anew: whatever has its name, a link or a pipe too, is removed first, and it is created only if
// nothing has taken the name since.
std::error_code writeDraft(const std::filesystem::path& draft, std::string_view content) {
  if (unlink(draft.c_str()) != 0 && errno != ENOENT) return lastError();
  const int descriptor =
      open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);  // NOLINT(*-vararg)
  if (descriptor < 0) return lastError();
  std::error_code error;
  // A write may take only part: if 4 of 10 bytes go out, the next round sends the remaining 6.
  while (!content.empty()) {
    const ssize_t count = write(descriptor, content.data(), content.size());
    if (count < 0 && errno == EINTR) continue;
    // A count of zero sets no `errno` and would repeat forever, so it is reported as a full disk.
    if (count <= 0) {
      error = count < 0 ? lastError() : std::make_error_code(std::errc::no_space_on_device);
      break;
    }
    content.remove_prefix(static_cast<std::size_t>(count));
  }
  // Synced before the caller renames, or a crash could leave the new name on data that never
  // reached the disk.
  if (!error && fsync(descriptor) != 0) error = lastError();
  if (close(descriptor) != 0 && !error) error = lastError();
  return error;
}

}  // namespace

File openRegularFile(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // NOLINT(*-vararg)
  if (descriptor < 0) return nullptr;
  struct stat facts {};
  // The check is made on the descriptor, so the file tested is the file read. Setting the flags to
  // `O_RDONLY` clears `O_NONBLOCK`, which was needed only for opening.
  if (fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode) ||
      fcntl(descriptor, F_SETFL, O_RDONLY) != 0) {  // NOLINT(*-vararg)
    close(descriptor);
    return nullptr;
  }
  File stream(fdopen(descriptor, "rb"));
  // `fdopen` takes over the descriptor only when it succeeds.
  if (!stream) close(descriptor);
  return stream;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
  const File stream = openRegularFile(file);
  if (!stream) return std::nullopt;
  std::string content;
  std::array<char, 16384> buffer{};
  while (const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), stream.get())) {
    content.append(buffer.data(), count);
  }
  // `fread` returns 0 both at the end and on an error, and only this tells them apart. An empty
  // file gives an empty string, not nothing.
  if (std::ferror(stream.get()) != 0) return std::nullopt;
  return content;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content, std::error_code& reason) {
  const std::filesystem::path draft = file.string() + ".draft";
  reason = writeDraft(draft, content);
  // A link in the file's place is replaced, not followed.
  if (!reason) std::filesystem::rename(draft, file, reason);
  if (!reason) return true;
  unlink(draft.c_str());
  return false;
}

bool writeFileAtomically(const std::filesystem::path& file, std::string_view content) {
  std::error_code reason;
  return writeFileAtomically(file, content, reason);
}

}  // namespace qd
