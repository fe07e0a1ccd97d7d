// What the operating system knows of this process, and a way to measure in a fresh one.
#pragma once

#include <chrono>
#include <functional>
#include <vector>

namespace qd {

using Figures = std::vector<double>;

double residentMiB();
// Of all its threads.
std::chrono::duration<double> processorTime();

// Runs the function in a child process whose log is thrown away. No figures if it failed.
Figures inFreshProcess(const std::function<Figures()>& measure);

}  // namespace qd
