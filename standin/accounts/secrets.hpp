#pragma once

#include <string>
#include <string_view>

namespace kib::standin {

/// Letters and digits from the system's entropy, whatever the seed.
std::string MakeSecret(int length);

/// SHA-256 in hexadecimal. Player keys are stored only in this form.
std::string Digest(std::string_view secret);

/// Takes the same time wherever the two differ.
bool SameSecret(std::string_view left, std::string_view right);

}  // namespace kib::standin
