// What the app costs on the `tablet` profile: first as a process in a real window, then piece by piece.
#include <benchmark/benchmark.h>

#include "benchmark/real_window.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // A filter asks for some of the timed pieces only.
  if (benchmark::GetBenchmarkFilter().empty() && !qd::reportRealWindow()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
