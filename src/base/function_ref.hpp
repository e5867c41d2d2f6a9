#pragma once

#include <concepts>
#include <utility>

namespace kib {

template <class Signature>
class FunctionRef;

/// A callable that is only borrowed for the length of a call. Never store one.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  template <std::invocable<Args...> Function>
  FunctionRef(const Function& function)
      : function_(static_cast<const void*>(&function)), call_([](const void* erased, Args... args) -> Result {
          return static_cast<Result>((*static_cast<const Function*>(erased))(std::forward<Args>(args)...));
        }) {}

  Result operator()(Args... args) const { return call_(function_, std::forward<Args>(args)...); }

 private:
  const void* function_;
  Result (*call_)(const void*, Args...);
};

}  // namespace kib
