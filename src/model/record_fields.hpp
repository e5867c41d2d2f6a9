#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/ticks.hpp"

// A record states its text form once, as a function template that names its fields in order. Given a `FieldReader`
// that function reads the record, and given a `FieldWriter` it writes it.
namespace kib {

/// Stands in a text form for an empty list or an absent value.
inline constexpr std::string_view kNothing = "0";

/// Takes the fields of a record's text one by one. The text must outlive the reader.
class FieldReader {
 public:
  /// Asking for more fields than there are throws.
  FieldReader(std::string_view text, char separator);
  /// Lines that end in LF, CR or CR LF; missing ones read as empty.
  static FieldReader Lenient(std::string_view text);

  bool HasAnother() const { return next_ < fields_.size(); }
  std::string_view Next();

  void Unused() { Next(); }
  void Plain(std::string& value) { value = Next(); }
  void Encoded(std::string& value);
  void Number(int& value);
  void EncodedNumber(int& value);
  void NumberOrZero(int& value);
  void NumberOrZero(std::int64_t& value);
  /// True for exactly "1".
  void Flag(bool& value) { value = Next() == "1"; }
  /// True when the field begins with "1".
  void LeadingFlag(bool& value) { value = Next().starts_with('1'); }
  /// True for the number 1; throws when the field is no number.
  void NumericFlag(bool& value);
  /// A tick count. What does not parse is tick 0; a count that is no date throws.
  void Time(Moment& value);

  template <class Value>
  void Enum(Value& value) {
    int number = 0;
    Number(number);
    value = static_cast<Value>(number);
  }
  template <class Value, class Read, class Write>
  void Custom(Value& value, Read read, Write) {
    read(value, Next());
  }

 private:
  FieldReader() = default;

  std::vector<std::string_view> fields_;
  std::size_t next_ = 0;
  bool lenient_ = false;
};

/// Builds a record's text from the same calls that a `FieldReader` takes.
class FieldWriter {
 public:
  explicit FieldWriter(char separator) : separator_(separator) {}

  /// With a separator after every field, the last one too.
  const std::string& Terminated() const { return text_; }
  /// With separators only between fields.
  std::string Joined() const { return text_.substr(0, text_.size() - 1); }

  void Unused() { Plain(kNothing); }
  void Plain(std::string_view value);
  void Encoded(std::string_view value);
  void Number(std::int64_t value) { Plain(std::to_string(value)); }
  void EncodedNumber(int value) { Encoded(std::to_string(value)); }
  void NumberOrZero(std::int64_t value) { Number(value); }
  void Flag(bool value) { Plain(value ? "1" : "0"); }
  void LeadingFlag(bool value) { Flag(value); }
  void NumericFlag(bool value) { Flag(value); }
  void Time(Moment value) { Number(value.Ticks()); }

  template <class Value>
  void Enum(Value value) {
    Number(static_cast<int>(value));
  }
  template <class Value, class Read, class Write>
  void Custom(const Value& value, Read, Write write) {
    Plain(write(value));
  }

 private:
  char separator_;
  std::string text_;
};

/// The items' texts with separators between them, or `whenEmpty` for no items.
template <class Items, class ToText>
std::string JoinOr(std::string_view whenEmpty, const Items& items, std::string_view separator, ToText toText) {
  if (items.empty()) return std::string(whenEmpty);
  std::string text;
  for (const auto& item : items) text.append(toText(item)).append(separator);
  text.resize(text.size() - separator.size());
  return text;
}

}  // namespace kib
