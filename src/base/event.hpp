#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/guard.hpp"
#include "base/ref.hpp"

namespace kib {

using Action = std::function<void()>;

/// The listener list of every `Event`, kept out of the template so that it is compiled once.
class Listeners {
 public:
  Listeners();
  Listeners(const Listeners&) = delete;
  Listeners& operator=(const Listeners&) = delete;
  ~Listeners();

  void Remove(const Tracked& owner);
  void Clear();
  bool IsEmpty() const;

 protected:
  struct Entry {
    virtual ~Entry() = default;
    bool IsListening() const { return !removed && (owner == Lifetime() || owner.IsAlive()); }
    Lifetime owner;
    bool removed = false;
  };

  void Append(Entry* entry, const Tracked* owner);
  void ForEach(FunctionRef<void(Entry&)> call) const;

 private:
  std::vector<std::shared_ptr<Entry>> entries_;
};

/// Calls its listeners in the order they were added. One that is added during a raise waits for the next;
/// one that is removed, or whose owner is gone, is not called again.
template <class... Args>
class Event : public Listeners {
 public:
  using Listener = std::function<void(Args...)>;

  /// For a listener that cannot dangle: a static function, the result of `Bind`, a lambda that holds only `Ref`s.
  void Add(Listener listener) { Append(new Typed(std::move(listener)), nullptr); }
  void Add(const Tracked& owner, Listener listener) { Append(new Typed(std::move(listener)), &owner); }

  /// A listener's error is recorded, and the next listener runs.
  void Raise(Args... args) const {
    ForEach([&](Entry& entry) { Guard([&] { static_cast<Typed&>(entry).Call(args...); }); });
  }

  /// A listener's error goes to the caller, and later listeners do not run.
  void RaiseUnguarded(Args... args) const {
    ForEach([&](Entry& entry) { static_cast<Typed&>(entry).Call(args...); });
  }

 private:
  struct Typed : Entry {
    explicit Typed(Listener function) : listener(std::move(function)) {}
    void Call(Args&... args) {
      if (listener) listener(args...);
    }
    Listener listener;
  };
};

}  // namespace kib
