/*
 * Worker threads share one atomic counter and take job indexes from it until none are left.
 */
#include "assets/jobs.h"

#include <atomic>
#include <future>

namespace qd::assets {

void runAll(const std::vector<Job>& jobs, unsigned threads) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    try {
      for (size_t i = next++; i < jobs.size(); i = next++) jobs[i]();
    } catch (...) {
      // Moves the counter past the end, so the other workers stop after their current job.
      next = jobs.size();
      throw;
    }
  };
  std::vector<std::future<void>> workers;
  for (unsigned i = 0; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
  for (auto& worker : workers) worker.get();
}

}  // namespace qd::assets
