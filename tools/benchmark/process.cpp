#include "benchmark/process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <ctime>
#include <fstream>

namespace qd {

double residentMiB() {
  double totalPages = 0;
  double residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

std::chrono::duration<double> processorTime() {
  return std::chrono::duration<double>(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

Figures inFreshProcess(const std::function<Figures()>& measure) {
  std::array<int, 2> ends{};
  if (std::fflush(stdout) != 0 || pipe(ends.data()) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    const Figures figures = measure();
    _exit(write(ends[1], figures.data(), figures.size() * sizeof(double)) < 0 ? 1 : 0);
  }

  close(ends[1]);
  Figures figures;
  for (double figure = 0; read(ends[0], &figure, sizeof figure) == sizeof figure;) figures.push_back(figure);
  close(ends[0]);
  waitpid(child, nullptr, 0);
  return figures;
}

}  // namespace qd
