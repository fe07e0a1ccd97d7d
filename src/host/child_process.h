// What a process that the app forks does first, so that it keeps nothing of the app's: neither the data folder's lock
// nor a pipe that the app's output goes into, which would keep `quellmars | tee log` waiting after the app has ended.
// Both use only calls that are safe between a fork and an exec.
#pragma once

#include <sys/types.h>

namespace qd {

// Ends the calling child with SIGKILL when the app ends, even while it hangs in a driver; at once if the app has
// ended already.
void dieWithTheApp(pid_t app);

// Points standard input, output and error at /dev/null. Tells whether it could.
bool pointStandardFilesAtNothing();

}  // namespace qd
