// The unit of balances, stakes and prizes.
#pragma once

#include <cstdint>

namespace qd {

using Coins = std::int64_t;

// Below this balance the user is offered free coins.
inline constexpr Coins kLowBalance = 50;

}  // namespace qd
