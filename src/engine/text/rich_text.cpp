/*
 * Turns marked-up text into a flat list of characters, each carrying its complete style. The
 * parser walks the text once: a tag it can obey changes a stack of open values or appends a
 * character, and anything else is appended as it stands. Each character copies the innermost
 * values at that moment, so later stages need not know about tags. EscapeTags and ToPlainText lead
 * back to strings.
 */
#include "engine/text/rich_text.hpp"

#include <algorithm>

#include <utf8proc.h>

#include "base/text.hpp"

namespace kib {
namespace {

// Bounds the search for '>', so a text full of '<' does not scan to its end for each of them.
constexpr std::size_t kLongestTag = 40;
constexpr char32_t kObjectCharacter = U'\uFFFC';
constexpr std::string_view kEscapedBracket = "<<>";

std::optional<TextAlign> ParseAlign(std::string_view value) {
  if (value == "left") return TextAlign::Left;
  if (value == "center") return TextAlign::Center;
  if (value == "right") return TextAlign::Right;
  return std::nullopt;
}

/// A plain size, a percentage of the base size, or a step from it with a sign.
std::optional<float> ParseSize(std::string_view value, float base) {
  const bool percentage = value.ends_with('%');
  // `percentage` counts as 0 or 1 here and cuts off the sign. With a base of 20, "150%" gives 30
  // and "-5" gives 15.
  auto size = TryParseFloat(value.substr(0, value.size() - percentage));
  if (!size) return std::nullopt;
  if (percentage) {
    *size = *size * base / 100;
  } else if (value.starts_with('+') || value.starts_with('-')) {
    *size += base;
  }
  // A base above the usual maximum raises the limit, so "100%" of a base of 300 stays 300.
  return std::clamp(*size, kMinTagSize, std::max(kMaxTagSize, base));
}

/// The values of the open tags of one kind.
template <class T>
class OpenTags {
 public:
  // False for a value that could not be parsed, which makes the parser show the tag as text.
  bool Open(std::optional<T> value) {
    if (value) values_.push_back(*value);
    return value.has_value();
  }
  // Succeeds even with nothing open, so that a surplus closing tag is swallowed and not shown.
  bool Close() {
    if (!values_.empty()) values_.pop_back();
    return true;
  }
  std::optional<T> Innermost() const { return values_.empty() ? std::nullopt : std::optional<T>(values_.back()); }

 private:
  std::vector<T> values_;
};

class Parser {
 public:
  explicit Parser(const TextStyle& style) : style_(style) {}

  std::vector<StyledCharacter> Parse(std::string_view text) {
    // The limit counts characters produced, sprites included, and not bytes or tags read.
    for (std::size_t at = 0; at < text.size() && characters_.size() < kMaxShownCharacters;) {
      if (style_.rich && text[at] == '<') {
        const std::size_t length = text.substr(at + 1, kLongestTag).find('>');
        // A refused tag adds only its '<' and reading goes on right after it, so "<<b>" shows one
        // bracket and still turns bold on.
        if (length != text.npos && Obey(ToLower(text.substr(at + 1, length)))) {
          // Skips both brackets as well: "<b>" has length 1 and takes 3 bytes.
          at += length + 2;
          continue;
        }
      }
      const char32_t code = NextCharacter(text, at);
      Append(style_.upperCase ? utf8proc_toupper(code) : code);
    }
    return std::move(characters_);
  }

 private:
  // Expects the lower-case text between the brackets and returns whether it was a tag. Each kind
  // has its own stack, so tags of different kinds may overlap without being nested.
  bool Obey(std::string_view tag) {
    if (tag == "<") {
      Append('<');
      return true;
    }
    if (tag == "b") return bold_.Open(true);
    if (tag == "i") return italic_.Open(true);
    if (tag == "/b") return bold_.Close();
    if (tag == "/i") return italic_.Close();
    if (tag == "/color") return colors_.Close();
    if (tag == "/size") return sizes_.Close();
    if (tag == "/align") return aligns_.Close();

    const std::size_t equals = tag.find('=');
    if (equals == tag.npos) return false;
    const std::string_view name = tag.substr(0, equals);
    std::string_view value = tag.substr(equals + 1);
    // The length check keeps a lone quotation mark from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);

    if (name == "color") return colors_.Open(Color::Parse(value));
    if (name == "size") return sizes_.Open(ParseSize(value, style_.size));
    if (name == "align") return aligns_.Open(ParseAlign(value));
    const auto sprite = name == "sprite" ? TryParseInt(value) : std::nullopt;
    // The placeholder gives the sprite a place in the list, so it takes the styles around it like
    // a letter.
    if (sprite) Append(kObjectCharacter, sprite);
    return sprite.has_value();
  }

  void Append(char32_t code, std::optional<int> sprite = {}) {
    // `bold` reports only the tag, and the weight of the base style is combined with it when a
    // font is chosen; `italic` already includes the base style.
    characters_.push_back({code, sprite, colors_.Innermost(), aligns_.Innermost(),
                           sizes_.Innermost().value_or(style_.size), bold_.Innermost().has_value(),
                           style_.italic || italic_.Innermost().has_value()});
  }

  // Only referred to, so the style must outlive the parser.
  const TextStyle& style_;
  std::vector<StyledCharacter> characters_;
  OpenTags<Color> colors_;
  OpenTags<float> sizes_;
  OpenTags<TextAlign> aligns_;
  OpenTags<bool> bold_;
  OpenTags<bool> italic_;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
  return Parser(style).Parse(text);
}

std::string EscapeTags(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char character : text) {
    if (character == '<') {
      // "<b>" becomes "<<>b>", which parses to '<' followed by the plain text "b>". A '>' alone
      // has no meaning and needs no escape.
      escaped += kEscapedBracket;
    } else {
      escaped += character;
    }
  }
  return escaped;
}

std::string ToPlainText(const std::vector<StyledCharacter>& characters) {
  std::string text;
  for (const StyledCharacter& character : characters) {
    if (!character.sprite) AppendCharacter(text, character.code);
  }
  return text;
}

}  // namespace kib
