#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kib {

/// One message of the game protocol: a command and its arguments as lines of text, with a cursor for reading them.
class RJMMessage {
 public:
  /// A value as it travels: a text as it is, a flag as "1" or "0", a whole number in decimal.
  struct Line {
    Line(std::string value) : text(std::move(value)) {}
    Line(std::string_view value) : text(value) {}
    Line(const char* value) : text(value) {}
    template <std::integral Number>
    Line(Number value) : text(std::to_string(+value)) {}

    std::string text;
  };

  RJMMessage() = default;
  /// Decodes a received payload, and never fails. A message written with n lines reads as n + 1, the last one empty.
  explicit RJMMessage(std::string_view payload);

  /// For example `Create("Reaction", {slot, "Wave", true})`.
  static RJMMessage Create(std::string_view command, std::initializer_list<Line> arguments = {});
  static RJMMessage Create(std::string_view command, const std::vector<std::string>& arguments);

  RJMMessage& Append(Line line);

  /// Empty when no line is left; `TryGetAnotherString` tells that from an empty line.
  std::string GetAnotherString();
  std::optional<std::string> TryGetAnotherString();
  /// 0 when the line is missing or not a number.
  int GetAnotherInt();
  /// True when the line begins with "1".
  bool GetAnotherBool();
  bool HasAnother() const;
  void BackToTop() { actualindex = 0; }

  /// The first line, wherever the cursor is.
  std::string Command() const { return lines.empty() ? std::string() : lines.front(); }
  std::string Serialize() const;
  /// A copy with its cursor at the top.
  RJMMessage Clone() const;

  std::vector<std::string> lines;
  int actualindex = 0;
};

}  // namespace kib
