/*
 * Cuts, joins and percent-codes text byte by byte. SplitNonEmpty, Replace and the char form of
 * Split all rest on the string_view Split, so its treatment of an empty separator reaches Replace
 * too.
 */
#include "base/text.hpp"

#include <charconv>

#include <fmt/format.h>

namespace kib {

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at 0 forever, so it skips the loop and the text comes back as
  // one piece.
  for (std::size_t end; !separator.empty() && (end = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string> SplitNonEmpty(std::string_view text, char separator) {
  auto pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // "a-b-" with "-" to "+" splits into "a", "b" and "", which join to "a+b+". An empty `from`
  // leaves the text unchanged.
  return Join(Split(text, from), to);
}

std::string PercentEncode(std::string_view text, Slashes slashes) {
  const std::string_view marks = slashes == Slashes::Keep ? "-._~/" : "-._~";
  std::string encoded;
  for (const char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || marks.find(c) != marks.npos) {
      encoded += c;
    } else {
      // Without the cast, bytes from 0x80 up would format as negative numbers where char is
      // signed.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    // Parsing must end past both digits: "%4G" reads the 4 but stops one short, so its "%" is
    // copied as it is.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(text.data() + i + 1, text.data() + i + 3, byte, 16).ptr == text.data() + i + 3) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace kib
