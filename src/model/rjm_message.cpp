/*
 * Packs a message into nested base64 and unpacks it again: every line is encoded by itself, the
 * lines are joined with line breaks, and the whole is encoded once more. A line break inside an
 * argument therefore cannot split it. Reading goes through one cursor, `actualindex`, which the
 * getters move past each line they return.
 */
#include "model/rjm_message.hpp"

#include "base/text.hpp"
#include "model/value_packs.hpp"

namespace kib {

RJMMessage::RJMMessage(std::string_view payload) {
  // The pieces are views into this text, so it must live until the loop ends.
  const std::string inner = Extensions::FromBase64(payload);
  const auto pieces = SplitViews(inner, '\n');
  lines.reserve(pieces.size());
  for (const std::string_view piece : pieces) lines.push_back(Extensions::FromBase64(piece));
}

RJMMessage RJMMessage::Create(std::string_view command, std::initializer_list<Line> arguments) {
  RJMMessage message;
  message.Append(command);
  for (const Line& argument : arguments) message.Append(argument);
  return message;
}

RJMMessage RJMMessage::Create(std::string_view command, const std::vector<std::string>& arguments) {
  RJMMessage message = Create(command);
  message.lines.insert(message.lines.end(), arguments.begin(), arguments.end());
  return message;
}

RJMMessage& RJMMessage::Append(Line line) {
  lines.push_back(std::move(line.text));
  return *this;
}

bool RJMMessage::HasAnother() const { return actualindex >= 0 && actualindex < std::ssize(lines); }

std::optional<std::string> RJMMessage::TryGetAnotherString() {
  if (!HasAnother()) return std::nullopt;
  return lines[static_cast<std::size_t>(actualindex++)];
}

std::string RJMMessage::GetAnotherString() { return TryGetAnotherString().value_or(""); }

// Uses up the line even when it is not a number, so the next getter reads the one after it.
int RJMMessage::GetAnotherInt() { return TryParseInt(GetAnotherString()).value_or(0); }

bool RJMMessage::GetAnotherBool() { return GetAnotherString().starts_with('1'); }

std::string RJMMessage::Serialize() const {
  std::string inner;
  for (const std::string& line : lines) {
    inner += Extensions::ToBase64(line);
    inner += '\n';
  }
  return Extensions::ToBase64(inner);
}

RJMMessage RJMMessage::Clone() const {
  RJMMessage copy = *this;
  copy.BackToTop();
  return copy;
}

}  // namespace kib
