// The figures that only the real app in a real window can give: start-up time, processor use and memory.
#pragma once

namespace qd {

// Prints each figure beside its target. Tells whether all could be measured.
bool reportRealWindow();

}  // namespace qd
