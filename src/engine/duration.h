// The two units of time: milliseconds on the engine's clock, and whole seconds on the wall clock.
#pragma once

#include <chrono>

namespace qd {

using Duration = std::chrono::milliseconds;
using Seconds = std::chrono::seconds;

using namespace std::chrono_literals;

}  // namespace qd
