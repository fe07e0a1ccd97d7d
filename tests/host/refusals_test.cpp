// Why the app cannot start, as it tells the user who has no terminal to read.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "host/folders.h"
#include "host/options.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

namespace fs = std::filesystem;

// Starts the program in a forked child and checks its exit status and the sentence it has for the
// user. The child runs runProgram with a callback that takes the lock on the data folder, gathers
// what tellUser is given and sends it through a pipe. The parent reads the pipe to its end and
// then collects the status. The test prepares one folder for each way in which the start can fail.
struct Refusal {
  // Stays at -1 when no pipe could be made, and is -1 too when a signal ended the child, so it
  // matches no exit status.
  int status = -1;
  std::string told;
};

// Starts a program that takes the data folder, as the app does, in a child process of its own, so that `prepare` may
// change what that child sees of the folder.
Refusal start(std::vector<std::string> arguments, const std::function<void()>& prepare = {}) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);  // NOLINT(*-vararg)
    if (prepare) prepare();
    std::string told;
    const Program program{.name = "quellmars", .tellUser = [&](const std::string& sentence) { told += sentence; }};
    arguments.insert(arguments.begin(), "quellmars");
    // The pointers lead into the strings of `arguments`, so they are taken only after the
    // program's name has been inserted, which may move the strings.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    const int status = runProgram(program, static_cast<int>(argv.size()), argv.data(),
                                  [](const Options& options) { const FolderLock lock(options.dataDir); });
    if (write(ends[1], told.data(), told.size()) < 0) _exit(EXIT_FAILURE);
    // Leaves without running the exit handlers and destructors that the child has copied from the
    // test process.
    _exit(status);
  }
  // While the parent held this end open, its own read would never come to the end of the pipe.
  close(ends[1]);
  Refusal refusal;
  std::array<char, 256> part{};
  for (ssize_t size = 0; (size = read(ends[0], part.data(), part.size())) > 0;)
    refusal.told.append(part.data(), static_cast<std::size_t>(size));
  close(ends[0]);
  int status = 0;
  // Waits only once the pipe is drained, since a child that is blocked on a full pipe would never
  // exit.
  waitpid(child, &status, 0);
  refusal.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return refusal;
}

// Mounted read-only where the child can make a mount of its own, else without the right to write in it.
void makeReadOnly(const fs::path& folder) {
  // The mounts are made private first, so that nothing done here spreads out of the child. The
  // folder is then bound onto itself, because only a mount point can be remounted read-only.
  const bool isMounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                         mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
                         mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  if (!isMounted) chmod(folder.c_str(), 0555);
}

TEST(Refusals, TellTheUserWhichFolderAndWhyInASentence) {
  const TempFolder scratch;
  const fs::path data = scratch.path() / "data";
  create_directories(data);
  const std::string folder = absolute(data).string();

  const Refusal started = start({"--data-dir", folder});
  EXPECT_EQ(started.status, 0);
  EXPECT_EQ(started.told, "");

  {
    const FolderLock held(data);
    const Refusal refusal = start({"--data-dir", folder});
    EXPECT_EQ(refusal.status, 1);
    EXPECT_EQ(refusal.told, "Another copy is already running on the data folder " + folder + ".");
  }

  const fs::path readOnly = scratch.path() / "read-only";
  create_directories(readOnly);
  const Refusal unwritable = start({"--data-dir", readOnly.string()}, [&] { makeReadOnly(readOnly); });
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_THAT(unwritable.told,
              testing::AnyOf("Cannot use the data folder " + readOnly.string() + ": read-only file system.",
                             "Cannot use the data folder " + readOnly.string() + ": permission denied."));

  // A pipe, a folder and a link to a name that does not exist. Opening a pipe can wait for its
  // other end, so a start that did so would hang instead of refusing.
  const std::function<void(const fs::path&)> oddLocks[]{
      [](const fs::path& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); },
      [](const fs::path& lock) { create_directory(lock); },
      [&](const fs::path& lock) { create_symlink(scratch.path() / "elsewhere", lock); }};
  for (std::size_t kind = 0; kind < std::size(oddLocks); ++kind) {
    const fs::path odd = scratch.path() / fmt::format("odd-{}", kind);
    create_directories(odd);
    oddLocks[kind](odd / "lock");
    const Refusal notAFile = start({"--data-dir", odd.string()});
    EXPECT_EQ(notAFile.status, 1);
    EXPECT_EQ(notAFile.told, "Cannot use the data folder " + odd.string() + ": its file \"lock\" is not a plain file.");
  }

  const Refusal badOption = start({"--colour", "red"});
  EXPECT_EQ(badOption.status, 1);
  EXPECT_THAT(badOption.told, testing::AllOf(testing::HasSubstr("--colour"), testing::EndsWith(".")));
}

}  // namespace
}  // namespace qd
