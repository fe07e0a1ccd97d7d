// What the operating system knows of this process, and a way to measure in a fresh one.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qd {

using Figures = std::vector<double>;

// What a measure gave: its figures, or why there are none.
struct Measured {
  Figures figures;
  std::string failure;  // how the process ended, and the last line that it logged
};

double residentMiB();
// Of all its threads.
std::chrono::duration<double> processorTime();

// Runs the function in a child process, and keeps the last line of its log.
Measured inFreshProcess(const std::function<Figures()>& measure);

// Why a process that was to give figures gave none, from its status as waitpid tells it and what it logged.
std::string failureOf(int status, std::string_view log);

}  // namespace qd
