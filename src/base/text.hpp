#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8. Nothing here depends on the locale, and a byte that is not valid UTF-8 counts as one character.
namespace kib {

/// n separators give n + 1 pieces, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
/// The same without copies; the pieces point into `text`.
std::vector<std::string_view> SplitViews(std::string_view text, char separator);
/// Leaves out the empty pieces.
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Replaces every occurrence, from left to right; what was put in is not searched again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// Removes Unicode white space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
bool IsBlank(std::string_view text);
bool IsWhiteSpace(char32_t character);

/// Maps character by character; invalid bytes stay as they are.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

/// Reads the character at byte `position` and moves past it; an invalid byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& position);
void AppendCharacter(std::string& text, char32_t character);
/// Invalid bytes and lone surrogates become U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);
std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view characters);
std::string ToValidUtf8(std::string text);

/// The number of characters (code points).
int Length(std::string_view text);
/// Counts in characters, and gives what there is when the text is shorter.
std::string Substring(std::string_view text, int start, int count = INT32_MAX);

/// Decimal, with an optional sign and white space around it. Anything else, or a value out of range, gives nothing.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
/// The same for finite numbers with "." and an optional exponent.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> TryParseBool(std::string_view text);

/// These throw `std::invalid_argument` where the ones above give nothing.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

/// The shortest text that reads back as the same number: "0.1", "3".
std::string FormatFloat(float value);
std::string FormatFloat(double value);
/// With exactly that many decimals.
std::string FormatFixed(double value, int decimals);
/// With "," between thousands.
std::string FormatGrouped(std::int64_t value);

enum class Slashes { Encode, Keep };

/// Makes text safe as one piece of a web address: all but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text, Slashes slashes = Slashes::Encode);
/// A "%" without two hex digits stays as it is.
std::string PercentDecode(std::string_view text);

}  // namespace kib
