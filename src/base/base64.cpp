/*
 * Converts between bytes and base64 text, three bytes to four characters at a time. Decoding ORs
 * table entries together, so a bad character leaves a flag that is tested once at the end instead
 * of in each step. TryFromBase64 tries the text as it stands and copies it without white space
 * only when that fails.
 */
#include "base/base64.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace kib {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Bit 24 lies just above the 24 bits of a group, so it survives each OR and never reaches a
// decoded byte.
constexpr std::uint32_t kInvalid = 1U << 24;

// One table for each place in a group of four, with the six bits already shifted to where they belong.
constexpr auto kBits = [] {
  std::array<std::array<std::uint32_t, 256>, 4> tables{};
  for (std::size_t place = 0; place < tables.size(); ++place) {
    tables[place].fill(kInvalid);
    for (std::uint32_t value = 0; value < kAlphabet.size(); ++value) {
      tables[place][static_cast<unsigned char>(kAlphabet[value])] = value << (18 - 6 * place);
    }
  }
  return tables;
}();

// Writes three bytes even for bad input; the caller must test the result for kInvalid. "TWFu"
// gives 0x4D616E, which is "Man".
std::uint32_t DecodeGroup(const char* group, char* bytes) {
  const auto bitsAt = [group](std::size_t place) { return kBits[place][static_cast<unsigned char>(group[place])]; };
  const std::uint32_t bits = bitsAt(0) | bitsAt(1) | bitsAt(2) | bitsAt(3);
  bytes[0] = static_cast<char>(bits >> 16);
  bytes[1] = static_cast<char>(bits >> 8);
  bytes[2] = static_cast<char>(bits);
  return bits;
}

std::optional<std::string> DecodeUnspaced(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  if (text.empty()) return "";

  std::string bytes(text.size() / 4 * 3, '\0');
  const char* in = text.data();
  char* out = bytes.data();
  std::uint32_t seen = 0;
  // The last group is held back because only there may "=" stand; in an earlier group it counts as
  // invalid.
  for (const char* lastGroup = in + text.size() - 4; in != lastGroup; in += 4, out += 3) seen |= DecodeGroup(in, out);

  const std::size_t padding = in[3] != '=' ? 0 : in[2] != '=' ? 1 : 2;
  // "A" stands for six zero bits, so "TQ==" decodes as "TQAA" to "M" and two zero bytes, which the
  // resize cuts off.
  const char last[] = {in[0], in[1], padding == 2 ? 'A' : in[2], padding > 0 ? 'A' : in[3]};
  if ((seen | DecodeGroup(last, out)) & kInvalid) return std::nullopt;
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  for (std::size_t in = 0, out = 0; in < bytes.size(); in += 3, out += 4) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - in);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < count; ++i) bits |= static_cast<unsigned char>(bytes[in + i]) << (16 - 8 * i);
    // One more character than there are bytes is written, and the rest stays "=": the single byte
    // "M" gives "TQ==".
    for (std::size_t i = 0; i <= count; ++i) text[out + i] = kAlphabet[(bits >> (18 - 6 * i)) % kAlphabet.size()];
  }
  return text;
}

std::optional<std::string> TryFromBase64(std::string_view text) {
  if (auto bytes = DecodeUnspaced(text)) return bytes;
  std::string unspaced(text);
  std::erase_if(unspaced, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  return DecodeUnspaced(unspaced);
}

std::string FromBase64(std::string_view text) {
  auto bytes = TryFromBase64(text);
  if (!bytes) throw std::invalid_argument("The text is not valid base64");
  return std::move(*bytes);
}

}  // namespace kib
