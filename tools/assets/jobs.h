// Runs independent pieces of work on all processors.
#pragma once

#include <functional>
#include <vector>

namespace qd::assets {

using Job = std::function<void()>;

// Starts the jobs in order. When one throws, no more are started and the error is passed on.
void runAll(const std::vector<Job>& jobs, unsigned threads);

}  // namespace qd::assets
