// How far down a solitaire face its index reaches, rank and suit, in fractions of the card's height. A pile shows the
// index of a covered card whole only where it leaves that much of the card in view above the next one.
#pragma once

#include <array>

namespace qd {

// The face's own index.
constexpr double kPileIndexReach = 0.19;
// Smaller indices, largest first, for the narrower steps of longer piles. Each lies on a strip of art that covers the
// top of the face and its own index.
constexpr std::array kSmallerPileIndexReaches{0.14, 0.09};

}  // namespace qd
