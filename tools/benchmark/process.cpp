/*
 * Reads this process's memory and processor time, and runs a measure in a forked child that sends
 * its figures back as raw doubles through a pipe. The child's stderr goes to a file in memory,
 * which is read only when no figure arrived, so that failureOf can join the last log line to the
 * exit status.
 */
#include "benchmark/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>

namespace qd {

double residentMiB() {
  double totalPages = 0;
  double residentPages = 0;
  // The counts are in pages, the resident ones second: 25600 pages of 4096 bytes make 100 MiB.
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

std::chrono::duration<double> processorTime() {
  return std::chrono::duration<double>(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

Measured inFreshProcess(const std::function<Figures()>& measure) {
  std::array<int, 2> ends{};
  const int log = memfd_create("log", MFD_CLOEXEC);
  // Text still buffered in stdout would be copied by the fork and could be printed twice, so it is
  // flushed first.
  if (log < 0 || std::fflush(stdout) != 0 || pipe(ends.data()) != 0) return {.failure = "no pipe for its figures"};
  const pid_t child = fork();
  if (child == 0) {
    dup2(log, STDERR_FILENO);
    const Figures figures = measure();
    // _exit skips the exit handlers and static destructors that the child inherited from its
    // parent.
    _exit(write(ends[1], figures.data(), figures.size() * sizeof(double)) < 0 ? 1 : 0);
  }

  // While the parent holds a writing end, the read loop below would never see the end of the pipe.
  close(ends[1]);
  Measured measured;
  for (double figure = 0; read(ends[0], &figure, sizeof figure) == sizeof figure;) measured.figures.push_back(figure);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (measured.figures.empty()) {
    std::string logged;
    std::array<char, 4096> part{};
    // The child's writes moved the file offset that both processes share, so pread names its own,
    // starting from 0.
    for (ssize_t size = 0; (size = pread(log, part.data(), part.size(), static_cast<off_t>(logged.size()))) > 0;)
      logged.append(part.data(), static_cast<std::size_t>(size));
    measured.failure = failureOf(status, logged);
  }
  close(log);
  return measured;
}

std::string failureOf(int status, std::string_view log) {
  const std::string ended =
      WIFSIGNALED(status) ? fmt::format("was ended by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)))
      : WIFEXITED(status) ? fmt::format("ended with status {}", WEXITSTATUS(status))
                          : "ended";
  while (log.ends_with('\n')) log.remove_suffix(1);
  std::string_view last = log.substr(log.rfind('\n') + 1);  // the whole log if it has one line
  while (last.starts_with(' ')) last.remove_prefix(1);
  return last.empty() ? fmt::format("it {}, having logged nothing", ended)
                      : fmt::format("it {}, and its last log line was \"{}\"", ended, last);
}

}  // namespace qd
