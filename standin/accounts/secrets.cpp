/*
 * Makes random secrets, digests them for storage and compares them. MakeSecret serves both player
 * keys and login challenges.
 */
#include "standin/accounts/secrets.hpp"

#include <array>
#include <stdexcept>

#include <fmt/ranges.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace kib::standin {

std::string MakeSecret(int length) {
  // Thirty-two signs divide a byte evenly, and none can be mistaken for another when typed.
  constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string secret(length, '\0');
  // OpenSSL reports success with 1. Anything else throws, so no secret is built from an unfilled
  // buffer.
  if (RAND_bytes(reinterpret_cast<unsigned char*>(secret.data()), length) != 1) {
    throw std::runtime_error("The system gives no random numbers");
  }
  // Each sign stands for exactly 8 of the 256 byte values, so all are equally likely. Byte 65
  // leaves 1 and gives "B".
  for (char& sign : secret) sign = kAlphabet[static_cast<unsigned char>(sign) % kAlphabet.size()];
  return secret;
}

std::string Digest(std::string_view secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
  // Two digits for each byte, with leading zeros, so the text has 64 characters throughout.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool SameSecret(std::string_view left, std::string_view right) {
  // The lengths must match first, because CRYPTO_memcmp reads the same number of bytes from both.
  return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace kib::standin
