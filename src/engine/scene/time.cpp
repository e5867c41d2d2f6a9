/*
 * Answers the time functions from whichever stage is current at the moment of the call.
 */
#include "engine/scene/time.hpp"

#include "engine/scene/stage.hpp"

namespace kib::Time {

float Delta() { return Stage::Current().FrameTime(); }

float Now() { return static_cast<float>(Stage::Current().PlayTime()); }

std::int64_t FrameCount() { return Stage::Current().FrameCount(); }

}  // namespace kib::Time
