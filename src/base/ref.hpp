#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace kib {

/// Tells whether a `Tracked` object still exists. Cheap to copy; for the main thread only.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime& other) : state_(other.state_) {
    if (state_) ++state_->holders;
  }
  Lifetime(Lifetime&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
  Lifetime& operator=(Lifetime other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Lifetime();

  bool IsAlive() const { return state_ && state_->alive; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  struct State {
    int holders = 1;
    bool alive = true;
  };
  State* state_ = nullptr;
};

/// Base of everything that a `Ref` can point to or that can own a listener.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const Lifetime& GetLifetime() const { return lifetime_; }

  /// Wraps a callback that captures `this`, so that it does nothing once this object is gone.
  template <class Function>
  auto WhileAlive(Function function) const {
    return [lifetime = lifetime_, function = std::move(function)]<class... Args>(Args&&... args) {
      if (lifetime.IsAlive()) function(std::forward<Args>(args)...);
    };
  }

 protected:
  Tracked();
  ~Tracked() { Expire(); }

  /// Makes every `Ref` to this object read as absent, ahead of its destructor.
  void Expire() { lifetime_.state_->alive = false; }

 private:
  Lifetime lifetime_;
};

/// Throws the error for following an absent `Ref`; `signature` names the type.
[[noreturn]] void ThrowAbsent(const char* signature);

/// A pointer that reads as absent once its object is gone, and throws when followed then.
/// `T` may be incomplete wherever the `Ref` is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : object_(object), lifetime_(object ? object->GetLifetime() : Lifetime()) {}
  template <class U>
    requires(!std::same_as<std::remove_const_t<U>, Ref> && std::convertible_to<U*, T*>)
  Ref(U& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return lifetime_.IsAlive() ? object_ : nullptr; }
  explicit operator bool() const { return lifetime_.IsAlive(); }

  T* operator->() const {
    if (!lifetime_.IsAlive()) ThrowAbsent(__PRETTY_FUNCTION__);
    return object_;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* object_ = nullptr;
  Lifetime lifetime_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

/// A callback that calls `method` on `object`, with `bound` ahead of its own arguments, while the object exists.
template <class T, class Method, class... Bound>
auto Bind(T& object, Method method, Bound... bound) {
  return object.WhileAlive([target = &object, method, bound...]<class... Args>(Args&&... args) {
    (target->*method)(bound..., std::forward<Args>(args)...);
  });
}

}  // namespace kib
