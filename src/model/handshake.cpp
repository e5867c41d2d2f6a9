/*
 * Computes and reverses the handshake answer by shifting each UTF-16 unit of the text by a
 * character of the base64 form of the pass phrase.
 */
#include "model/handshake.hpp"

#include "base/base64.hpp"
#include "base/text.hpp"

namespace kib::EncryptionHelper {
namespace {

constexpr char kFailure[] = "0";

/// The game host counts in UTF-16 code units, which wrap around.
std::string Shift(std::string_view text, std::string_view pass, int direction) {
  // Both callers turn away an empty pass phrase, so the key has at least one character and the
  // modulo below never divides by zero.
  const std::string key = ToBase64(pass);
  std::u16string units = ToUtf16(text);
  for (std::size_t index = 0; index < units.size(); ++index) {
    units[index] = static_cast<char16_t>(units[index] + direction * key[index % key.size()]);
  }
  return FromUtf16(units);
}

}  // namespace

std::string Encrypt(std::string_view text, std::string_view pass) {
  return pass.empty() ? kFailure : ToBase64(Shift(text, pass, 1));
}

std::string Decrypt(std::string_view text, std::string_view pass) {
  return pass.empty() ? kFailure : Shift(TryFromBase64(text).value_or(""), pass, -1);
}

}  // namespace kib::EncryptionHelper
