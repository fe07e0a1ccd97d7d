// Ties work that happens later to the object it is for, so that it does nothing once that object is gone.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace qd {

// Tells whether an owner is still there.
class Life {
 public:
  Life() = default;
  explicit operator bool() const { return !token_.expired(); }

 private:
  friend class Owner;
  explicit Life(const std::shared_ptr<const void>& token) : token_(token) {}

  std::weak_ptr<const void> token_;
};

// Something that timers, transitions and replies can belong to: a base class, or a member that stands for its object.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  Life life() const { return Life(token_); }

  // Drops all that belongs to this owner so far; it can own new work afterwards.
  void cancelAll() { token_ = std::make_shared<char>(); }

 protected:
  // For an object that is removed during an event and destroyed only after it.
  void endLife() { token_.reset(); }

 private:
  std::shared_ptr<const void> token_ = std::make_shared<char>();
};

// A pointer to an owner that turns null when the owner is gone.
template <typename T>
class Weak {
 public:
  Weak() = default;
  explicit Weak(T& object) : life_(object.life()), object_(&object) {}

  T* get() const { return life_ ? object_ : nullptr; }

 private:
  Life life_;
  T* object_ = nullptr;
};

// A function that can always be called: it does nothing while it is unset, or once its owner is gone.
template <typename... Args>
class Hook {
 public:
  Hook() = default;
  Hook(const Owner& owner, std::function<void(Args...)> action) : life_(owner.life()), action_(std::move(action)) {}

  explicit operator bool() const { return life_ && action_; }

  void operator()(Args... args) const {
    if (*this) action_(std::forward<Args>(args)...);
  }

 private:
  Life life_;
  std::function<void(Args...)> action_;
};

}  // namespace qd
