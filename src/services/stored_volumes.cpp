/*
 * Turns volumes into text and back, clamping only on reading: a stored 1.7 reads as 1.
 */
#include "services/stored_volumes.hpp"

#include "base/math.hpp"
#include "base/text.hpp"
#include "platform/platform.hpp"

namespace kib {

float StoredVolume::Read() const { return Clamp01(TryParseFloat(Settings().GetString(key)).value_or(fallback)); }

void StoredVolume::Write(float volume) const { Settings().SetString(key, FormatFloat(volume)); }

}  // namespace kib
