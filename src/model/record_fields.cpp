/*
 * Splits a record's text into fields and hands them out in order, or builds such a text field by
 * field. The reader keeps views into the text and a position that only moves forward.
 */
#include "model/record_fields.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/text.hpp"
#include "model/value_packs.hpp"

namespace kib {

FieldReader::FieldReader(std::string_view text, char separator) : fields_(SplitViews(text, separator)) {}

FieldReader FieldReader::Lenient(std::string_view text) {
  FieldReader reader;
  reader.lenient_ = true;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    reader.fields_.push_back(text.substr(0, end));
    text.remove_prefix(end);
    // Both tests run in turn, so a CR LF pair is one break: "a\r\nb" gives two fields, and
    // "a\n\nb" three, the middle one empty. A break at the end adds none.
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return reader;
}

std::string_view FieldReader::Next() {
  if (HasAnother()) return fields_[next_++];
  // A lenient reader goes on with empty views instead, which `NumberOrZero` turns into 0.
  if (!lenient_) throw std::out_of_range(fmt::format("The record ends early, after {} fields", fields_.size()));
  return {};
}

void FieldReader::Encoded(std::string& value) { value = Extensions::FromBase64(Next()); }
void FieldReader::Number(int& value) { value = ParseInt(Next()); }
void FieldReader::EncodedNumber(int& value) { value = ParseInt(Extensions::FromBase64(Next())); }
void FieldReader::NumberOrZero(int& value) { value = TryParseInt(Next()).value_or(0); }
void FieldReader::NumberOrZero(std::int64_t& value) { value = TryParseLong(Next()).value_or(0); }
void FieldReader::NumericFlag(bool& value) { value = ParseInt(Next()) == 1; }
void FieldReader::Time(Moment& value) { value = Moment::FromTicks(TryParseLong(Next()).value_or(0)); }

// The value goes in unescaped, so it must not contain the separator; `Encoded` suits free text.
void FieldWriter::Plain(std::string_view value) {
  text_ += value;
  text_ += separator_;
}

void FieldWriter::Encoded(std::string_view value) { Plain(Extensions::ToBase64(value)); }

}  // namespace kib
