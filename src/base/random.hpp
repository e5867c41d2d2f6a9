#pragma once

#include <cstdint>
#include <utility>

namespace kib {

/// A small generator that gives the same numbers for a seed everywhere. Not for secrets.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// The generator of the whole client. It starts from the system's entropy; tests assign a seeded one.
  static Random& Shared();

  std::uint64_t Next();
  /// From `low` up to, but without, `high`; `low` when there is nothing between them.
  int Int(int low, int high);
  /// From `low` to `high`, both included.
  float Float(float low = 0, float high = 1);

  /// Throws when there is nothing to pick.
  template <class List>
  auto& Pick(List& list) {
    return list.at(Int(0, static_cast<int>(list.size())));
  }

  template <class List>
  void Shuffle(List& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) std::swap(list[Int(0, count)], list[count - 1]);
  }

 private:
  std::uint64_t state_;
};

}  // namespace kib
