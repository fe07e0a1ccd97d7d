// The app's two fonts.
#pragma once

#include "engine/ports.h"

namespace qd {

inline constexpr const char* Philosopher = "Philosopher";  // body text, labels and numbers
inline constexpr const char* Sladkoeshka = "Sladkoeshka";  // the names and scores of the Drossiks games

// Throws std::runtime_error when one is missing.
void loadFonts(const Ports& ports);

}  // namespace qd
