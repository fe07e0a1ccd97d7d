// The app's one source of chance. A seed gives the same draws with any compiler.
#pragma once

#include <cstdint>
#include <random>

namespace qd {

class Random {
 public:
  void seed(std::int64_t value) { generator_.seed(static_cast<std::uint64_t>(value)); }

  // Uniform, with both ends included.
  int between(int low, int high) {
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(generator_() % count));
  }

  // A uniform index into a list that is not empty.
  std::size_t index(std::size_t size) { return generator_() % size; }

 private:
  std::mt19937_64 generator_;
};

}  // namespace qd
