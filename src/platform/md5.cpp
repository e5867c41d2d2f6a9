/*
 * Computes the MD5 digest of some bytes through OpenSSL and gives it as hex text.
 */
#include "platform/md5.hpp"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

namespace kib {

std::string Md5(std::string_view bytes) {
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw std::runtime_error("MD5 is not available");
  }
  // Each byte takes two lower-case digits, so a byte of 10 gives "0a" and the text always has 32
  // characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace kib
