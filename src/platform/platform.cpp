/*
 * Remembers the platform constructed last, which Current returns, and passes each frame's time on
 * to the services.
 */
#include "platform/platform.hpp"

#include <stdexcept>

namespace kib {
namespace {

Platform* current = nullptr;

}  // namespace

Platform& Platform::Current() {
  if (!current) throw std::logic_error("There is no platform");
  return *current;
}

Platform::Platform(Configuration configuration) : configuration(std::move(configuration)) { current = this; }

Platform::~Platform() {
  // A newer platform may have taken the pointer over, and must keep it when an older one goes.
  if (current == this) current = nullptr;
}

// The constructor leaves the services null, so the five used here must be set before the first
// call.
void Platform::Update(double seconds) {
  settings->Update(seconds);
  web->Update(seconds);
  audio->Update(seconds);
  adverts->Update(seconds);
  review->Update();
}

}  // namespace kib
