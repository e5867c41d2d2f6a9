#pragma once

#include <string>
#include <string_view>

/// The proof, in the authorize handshake, that client and game host share a pass phrase. A challenge and its
/// answer together give the phrase away, so neither is ever logged.
namespace kib::EncryptionHelper {

/// The answer to a challenge; "0" when the pass phrase is empty.
std::string Encrypt(std::string_view text, std::string_view pass);

/// The challenge that an answer stands for; "0" when the pass phrase is empty.
std::string Decrypt(std::string_view text, std::string_view pass);

}  // namespace kib::EncryptionHelper
