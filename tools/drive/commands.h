// The driver's commands: one line of text in, one line of JSON out. README.md beside this file lists them.
#pragma once

#include <string>
#include <string_view>

#include "support/harness.h"

namespace qd {

// A line that is not understood is answered with an error, and changes nothing.
std::string answer(Harness& harness, std::string_view line);

}  // namespace qd
