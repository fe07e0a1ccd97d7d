// Ownership of what the C libraries hand out.
#pragma once

#include <memory>

namespace qd {

template <auto release>
struct Releaser {
  template <typename T>
  void operator()(T* handle) const {
    release(handle);
  }
};

// Owns a `T`, and gives it back with `release`.
template <typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace qd
