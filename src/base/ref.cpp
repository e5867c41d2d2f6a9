/*
 * The last Lifetime holder frees the shared state, which can therefore outlive the object it tells
 * about.
 */
#include "base/ref.hpp"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace kib {

Lifetime::~Lifetime() {
  if (state_ && --state_->holders == 0) delete state_;
}

Tracked::Tracked() { lifetime_.state_ = new Lifetime::State; }

void ThrowAbsent(const char* signature) {
  std::string_view type = signature;
  // "[T = kib::Door]" becomes "Door]" here; with neither character found, npos + 1 is 0 and
  // nothing is cut.
  type.remove_prefix(type.find_last_of(": ") + 1);
  if (type.ends_with(']')) type.remove_suffix(1);
  throw std::runtime_error(fmt::format("The {} is absent", type));
}

}  // namespace kib
