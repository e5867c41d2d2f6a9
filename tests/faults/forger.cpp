/*
 * Turns messages learned from a real exchange into hostile ones, and makes others from nothing.
 * Forge puts fixed wrong forms beside random ones: Invent builds a message of odd values and real
 * lines, while Damage either goes down through separators and base64 to spoil one place or skews
 * numbers throughout. What was unpacked or split on the way down is packed and joined again on the
 * way up, so the spoilt part lies deep inside the message. Learn must come before Forge, because
 * invented lines are also drawn from learned ones.
 */
#include "tests/faults/forger.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "base/base64.hpp"
#include "base/text.hpp"

namespace kib {
namespace {

constexpr int kMostLines = 12;
constexpr std::size_t kHugeText = 30'000;
constexpr std::size_t kHugeList = 2'000;
constexpr std::size_t kHugeListBytes = 500'000;

/// From the outermost to the innermost.
constexpr std::string_view kSeparators = "\n|;,:=\" x";

constexpr std::array kOddNumbers{"-1",         "-2",          "0",          "1",          "2",          "7",
                                 "8",          "9",           "64",         "1000",       "1000000",    "-1000000",
                                 "2147483647", "-2147483648", "2147483647", "2147483646", "-2147483647"};
constexpr std::array kOddTexts{"",
                               " ",
                               "\n\n\n",
                               ",,,;;;|||",
                               "NaN",
                               "1e38",
                               "9223372036854775807",
                               "-9223372036854775808",
                               "3155378975999999999",
                               "99999999999999999999",
                               "\xff\xc3(\xf0\x9f",
                               "%1%2{}{0}%s%n",
                               "<size=99999999><b><color=#",
                               "<sprite=-1></size></color>",
                               "../../../etc/passwd",
                               "[[[[{\"a\":",
                               "null"};

// Numbers are ruled out first, since digits alone can be valid base64. The decoded bytes must also
// encode back to the same text and be valid UTF-8: "Chat" decodes to 0A 16 AD, and AD cannot stand
// there, so it remains plain text.
std::optional<std::string> Unpacked(const std::string& text) {
  if (TryParseLong(text)) return std::nullopt;
  std::optional<std::string> inner = TryFromBase64(text);
  const bool isText = inner && !inner->empty() && ToBase64(*inner) == text && ToValidUtf8(*inner) == *inner;
  return isText ? inner : std::nullopt;
}

// The order of kSeparators decides, not the place in the text: "a,b;c" is split at the semicolon,
// which comes before the comma in that list. The view returned points into kSeparators, so it
// outlives the text.
std::optional<std::string_view> SeparatorOf(std::string_view text) {
  for (std::size_t index = 0; index < kSeparators.size(); ++index) {
    if (const std::string_view separator = kSeparators.substr(index, 1); Contains(text, separator)) return separator;
  }
  return std::nullopt;
}

// An item of 9 bytes gets the full 2,000 copies, one of 999 bytes only 500,000 / 1,000 = 500. The
// added 1 also keeps an empty item from dividing by zero.
std::size_t CopiesForHugeList(std::string_view item) { return std::min(kHugeList, kHugeListBytes / (item.size() + 1)); }

/// The longest line many times over, and the number before it saying so.
RJMMessage Swollen(RJMMessage message) {
  std::vector<std::string>& lines = message.lines;
  if (lines.size() < 2) return message;
  const auto longest = std::ranges::max_element(lines.begin() + 1, lines.end(), {}, &std::string::size);
  const std::size_t copies = CopiesForHugeList(*longest);
  if (TryParseInt(longest[-1])) longest[-1] = std::to_string(copies);
  // The count is written before this, as the insertion invalidates the iterator; the value is
  // copied because insert may not be given a reference into its own vector.
  lines.insert(longest, copies, std::string(*longest));
  return message;
}

}  // namespace

void Forger::Learn(RJMMessage real) {
  // Decoding adds an empty last line.
  if (real.lines.back().empty()) real.lines.pop_back();
  auto& known = real_[real.Command()];
  // Kept apart from the map's keys because Learned adds an empty entry for an unknown command it
  // is asked about, and RealLine needs commands that have messages.
  if (known.empty()) learnedCommands_.push_back(real.Command());
  known.push_back(real.Clone());
}

std::vector<RJMMessage> Forger::Forge(const std::string& command, int count) {
  std::vector<RJMMessage> forged{RJMMessage::Create(command)};
  for (const char* line : {"-1", "2147483647"}) {
    std::vector<std::string> lines(kMostLines, line);
    forged.push_back(RJMMessage::Create(command, lines));
    // Most commands begin with a verdict or a slot, and read on only after a good one.
    lines.front() = "1";
    forged.push_back(RJMMessage::Create(command, lines));
  }
  const std::vector<RJMMessage>& real = Learned(command);
  if (!real.empty()) forged.push_back(Swollen(random_.Pick(real)));
  while (count-- > 0) forged.push_back(real.empty() || OneIn(6) ? Invent(command) : Damage(random_.Pick(real)));
  random_.Shuffle(forged);
  return forged;
}

RJMMessage Forger::Invent(const std::string& command) {
  RJMMessage message = RJMMessage::Create(command);
  if (!OneIn(3)) message.Append(random_.Int(0, 2));
  for (int lines = random_.Int(1, kMostLines); lines > 0; --lines) {
    message.Append(OneIn(2) ? OddNumber() : OneIn(3) ? OddText() : OneIn(2) ? RealLine() : Damage(RealLine()));
  }
  return message;
}

RJMMessage Forger::Damage(RJMMessage message) {
  std::vector<std::string> lines(message.lines.begin() + 1, message.lines.end());
  if (lines.empty()) return Invent(message.Command());
  if (OneIn(2)) return RJMMessage::Create(message.Command(), Damage(std::move(lines)));
  // The shift gives 2, 4, 8 or 16, so from half of the numbers to one in sixteen is replaced.
  const int rarity = 2 << random_.Int(0, 4);
  for (std::string& line : lines) line = SkewNumbers(line, rarity);
  return RJMMessage::Create(message.Command(), lines);
}

// "1,5;2,7" may be split into "1,5" and "2,7", the second into 2 and 7, and the 7 replaced, so
// that "1,5;2,-1" comes out. One time in twelve the descent stops early, and the whole text is cut
// short or replaced.
std::string Forger::Damage(const std::string& text) {
  if (!OneIn(12)) {
    if (const auto inner = Unpacked(text)) return ToBase64(Damage(*inner));
    if (const auto separator = SeparatorOf(text)) return Join(Damage(Split(text, *separator)), *separator);
  }
  if (OneIn(4)) return text.substr(0, random_.Int(0, static_cast<int>(text.size())));
  return OneIn(2) ? OddNumber() : OddText();
}

std::vector<std::string> Forger::Damage(std::vector<std::string> fields) {
  const auto anyField = [&] { return fields.begin() + random_.Int(0, static_cast<int>(fields.size())); };
  // The longer of two is likelier to hold a record.
  const auto one = anyField();
  const auto other = anyField();
  const auto field = one->size() > other->size() ? one : other;
  switch (random_.Int(0, 10)) {
    case 0:
      fields.erase(field, fields.end());
      break;
    case 1:
      fields.erase(field);
      break;
    case 2:
      fields.insert(field, CopiesForHugeList(*field), std::string(*field));
      break;
    default:
      *field = Damage(*field);
  }
  return fields;
}

// Unlike Damage, this visits every field and keeps their number, so the message holds its shape
// and an odd number can reach the code that uses it.
std::string Forger::SkewNumbers(const std::string& text, int rarity) {
  if (TryParseInt(text)) return OneIn(rarity) ? OddNumber() : text;
  if (TryParseLong(text)) return OneIn(rarity) ? random_.Pick(kOddTexts) : text;
  if (const auto inner = Unpacked(text)) return ToBase64(SkewNumbers(*inner, rarity));
  const auto separator = SeparatorOf(text);
  if (!separator) return text;
  std::vector<std::string> fields = Split(text, *separator);
  for (std::string& field : fields) field = SkewNumbers(field, rarity);
  return Join(fields, *separator);
}

std::string Forger::OddNumber() { return random_.Pick(kOddNumbers); }

std::string Forger::OddText() { return OneIn(12) ? std::string(kHugeText, 'W') : random_.Pick(kOddTexts); }

std::string Forger::RealLine() { return random_.Pick(random_.Pick(Learned(random_.Pick(learnedCommands_))).lines); }

}  // namespace kib
