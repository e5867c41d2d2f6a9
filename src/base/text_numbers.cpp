/*
 * Turns text into numbers and booleans, and numbers into text. TryParse does the reading for each
 * number type; the Parse functions hand the result of their Try form to Required, which turns
 * nothing into an exception.
 */
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "base/text.hpp"

namespace kib {
namespace {

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
  // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
  // fails, instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so "12px" gives nothing. isfinite turns away "inf" and "nan",
  // which from_chars accepts for floating-point types.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

template <class Value>
Value Required(std::optional<Value> value, std::string_view text, std::string_view kind) {
  constexpr int kQuotedCharacters = 24;
  // Substring counts characters, so the quoted start of a long text does not end in the middle of
  // a UTF-8 sequence.
  if (!value) throw std::invalid_argument(fmt::format("\"{}\" is not {}", Substring(text, 0, kQuotedCharacters), kind));
  return *value;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<std::int64_t> TryParseLong(std::string_view text) { return TryParse<std::int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

int ParseInt(std::string_view text) { return Required(TryParseInt(text), text, "a whole number"); }
std::int64_t ParseLong(std::string_view text) { return Required(TryParseLong(text), text, "a whole number"); }
float ParseFloat(std::string_view text) { return Required(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Required(TryParseDouble(text), text, "a number"); }
bool ParseBool(std::string_view text) { return Required(TryParseBool(text), text, "true or false"); }

// Needs its own overload: 0.1f widened to double would print as 0.10000000149011612.
std::string FormatFloat(float value) { return fmt::format("{}", value); }
std::string FormatFloat(double value) { return fmt::format("{}", value); }
std::string FormatFixed(double value, int decimals) { return fmt::format("{:.{}f}", value, decimals); }

std::string FormatGrouped(std::int64_t value) {
  std::string text = std::to_string(value);
  const std::size_t sign = value < 0 ? 1 : 0;
  // Works from the right, so an insertion does not shift the positions still to come: 1234567
  // becomes 1234,567 and then 1,234,567. Counting the sign keeps -123 from becoming -,123.
  for (std::size_t end = text.size(); end > sign + 3; end -= 3) text.insert(end - 3, ",");
  return text;
}

}  // namespace kib
