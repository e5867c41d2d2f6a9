/*
 * Handles text as Unicode characters, with utf8proc behind the decoding, encoding, case mapping
 * and character categories. NextCharacter steps through the bytes and AppendCharacter writes them;
 * trimming, counting, case mapping and the UTF-16 and UTF-32 conversions are loops over these two.
 * An invalid byte reads as U+FFFD, just like a genuine U+FFFD in the text, so code that must
 * preserve its input copies the source bytes instead.
 */
#include <utf8proc.h>

#include "base/text.hpp"

namespace kib {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;

bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

template <class Mapping>
std::string MapCase(std::string_view text, Mapping mapping) {
  std::string mapped;
  mapped.reserve(text.size());
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t start = position;
    const char32_t character = NextCharacter(text, position);
    // Copies the source bytes, because the character alone does not tell an invalid byte from a
    // real U+FFFD. Appending it would turn one bad byte into three others.
    if (character == kReplacement) {
      mapped += text.substr(start, position - start);
    } else {
      AppendCharacter(mapped, static_cast<char32_t>(mapping(static_cast<utf8proc_int32_t>(character))));
    }
  }
  return mapped;
}

// Gives the byte offset after that many characters, or the size of the text when it has fewer. A
// count of zero or less gives 0.
std::size_t BytesOf(std::string_view text, int characters) {
  std::size_t position = 0;
  for (; characters > 0 && position < text.size(); --characters) NextCharacter(text, position);
  return position;
}

}  // namespace

char32_t NextCharacter(std::string_view text, std::size_t& position) {
  // at() throws when `position` is at or past the end, so callers check it against the size first.
  if (IsAscii(text.at(position))) return static_cast<char32_t>(text[position++]);
  utf8proc_int32_t character = 0;
  const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + position),
                                     static_cast<utf8proc_ssize_t>(text.size() - position), &character);
  // utf8proc_iterate reports an error as a negative size. Moving one byte on even then is what
  // lets the loops over this function end, and makes each bad byte count as one character.
  position += size > 0 ? static_cast<std::size_t>(size) : 1;
  return size > 0 ? static_cast<char32_t>(character) : kReplacement;
}

void AppendCharacter(std::string& text, char32_t character) {
  // Surrogates and values above 0x10FFFF have no valid UTF-8 form. What remains takes at most four
  // bytes, the size of the buffer.
  if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(character))) character = kReplacement;
  utf8proc_uint8_t bytes[4];
  text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
}

bool IsWhiteSpace(char32_t character) {
  // Unicode files tab to carriage return and U+0085 under control characters, so the category test
  // below would miss them.
  if ((character >= '\t' && character <= '\r') || character == U'\u0085') return true;
  const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
  return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

std::string TrimStart(std::string_view text) {
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t start = position;
    if (!IsWhiteSpace(NextCharacter(text, position))) return std::string(text.substr(start));
  }
  return {};
}

std::string TrimEnd(std::string_view text) {
  // Stays just past the last character that is not white space: for "a b " it goes to 1, then 3,
  // and the final space is cut. Text of white space alone leaves it at 0.
  std::size_t end = 0;
  for (std::size_t position = 0; position < text.size();) {
    if (!IsWhiteSpace(NextCharacter(text, position))) end = position;
  }
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

std::string ToUpper(std::string_view text) {
  // The capital sharp s is missing from most fonts.
  return MapCase(text, [](utf8proc_int32_t c) { return c == u'ß' ? c : utf8proc_toupper(c); });
}

std::string ToLower(std::string_view text) { return MapCase(text, utf8proc_tolower); }

// Upper case also matches letters with two small forms: both Greek sigmas become the same capital.
// The mapping is one to one, so "ß" does not equal "ss".
bool EqualsIgnoringCase(std::string_view left, std::string_view right) { return ToUpper(left) == ToUpper(right); }

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t character : ToUtf32(text)) {
    if (character < kFirstSupplementary) {
      units += static_cast<char16_t>(character);
    } else {
      // The offset above 0x10000 is split into two 10-bit halves: U+1F600 leaves 0xF600, which
      // gives 0x3D and 0x200, so the units are 0xD83D and 0xDE00.
      units += static_cast<char16_t>(kHighSurrogates + (character - kFirstSupplementary) / kSurrogateCount);
      units += static_cast<char16_t>(kLowSurrogates + (character - kFirstSupplementary) % kSurrogateCount);
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  // The bounds check lets the caller ask about i + 1 at the last unit.
  const auto isIn = [&](std::size_t index, char32_t first) {
    return index < units.size() && units[index] >= first && units[index] < first + kSurrogateCount;
  };
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t character = units[i];
    // Only a high unit followed by a low one is combined, and ++i then uses up the second. A
    // surrogate without its partner goes to AppendCharacter as it is and comes out as U+FFFD.
    if (isIn(i, kHighSurrogates) && isIn(i + 1, kLowSurrogates)) {
      character = kFirstSupplementary + (character - kHighSurrogates) * kSurrogateCount + (units[++i] - kLowSurrogates);
    }
    AppendCharacter(text, character);
  }
  return text;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string characters;
  for (std::size_t position = 0; position < text.size();) characters += NextCharacter(text, position);
  return characters;
}

std::string FromUtf32(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendCharacter(text, character);
  return text;
}

std::string ToValidUtf8(std::string text) {
  // Without a branch, so that the usual all-ASCII text is checked many bytes at a time.
  char allBits = 0;
  for (const char byte : text) allBits |= byte;
  // The combined byte has its top bit set as soon as one byte does, so ASCII here means that the
  // whole text is.
  if (IsAscii(allBits)) return text;

  for (std::size_t position = 0; position < text.size();) {
    // A genuine U+FFFD also leads here, which costs a rebuild but yields the same bytes.
    if (NextCharacter(text, position) == kReplacement) return FromUtf32(ToUtf32(text));
  }
  return text;
}

int Length(std::string_view text) {
  int length = 0;
  for (std::size_t position = 0; position < text.size(); ++length) NextCharacter(text, position);
  return length;
}

std::string Substring(std::string_view text, int start, int count) {
  // The start is cut off first, so that `count` is measured from there. A negative start counts as
  // 0.
  text.remove_prefix(BytesOf(text, start));
  return std::string(text.substr(0, BytesOf(text, count)));
}

}  // namespace kib
