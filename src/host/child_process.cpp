/*
 * Ties a forked child's life to its parent's, and detaches its standard streams.
 */
#include "host/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace qd {

void dieWithTheApp(pid_t app) {
  // The parent is checked after the request, as an earlier end sends no signal.
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != app) _exit(EXIT_FAILURE);
}

bool pointStandardFilesAtNothing() {
  const int nothing = open("/dev/null", O_RDWR);  // NOLINT(*-vararg)
  if (nothing < 0) return false;
  for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nothing, standard);
  // A descriptor from 0 to 2 is itself a standard file, so stays open.
  if (nothing > STDERR_FILENO) close(nothing);
  return true;
}

}  // namespace qd
