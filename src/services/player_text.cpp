#include "services/player_text.hpp"

#include <algorithm>
#include <array>

#include "base/text.hpp"
#include "catalogue/name_tags.hpp"
#include "engine/text/rich_text.hpp"
#include "services/text_sprites.hpp"

namespace kib {
namespace {

constexpr std::string_view kMentionStart = "<color=black>";
constexpr std::string_view kMentionEnd = ", </color>";
constexpr std::string_view kSpriteStart = "<sprite=";
/// "<sprite=29>": only so far is looked at, so that a long run of unclosed tags costs no more than its length.
constexpr std::size_t kLongestEmoticon = kSpriteStart.size() + 3;
constexpr std::array<std::string_view, 2> kSeatTags{NameTag::kBot, NameTag::kKicked};

char LowerAscii(char character) { return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character; }

/// Tags are read in any case, and the views write names and lines in capitals.
bool StartsIgnoringCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() &&
         std::ranges::equal(text.substr(0, start.size()), start, {}, LowerAscii, LowerAscii);
}

std::size_t FindIgnoringCase(std::string_view text, std::string_view part, std::size_t from) {
  for (std::size_t at = from; at + part.size() <= text.size(); ++at) {
    if (StartsIgnoringCase(text.substr(at), part)) return at;
  }
  return text.npos;
}

enum class Kind { kLine, kName };

/// How long the tag is that starts the text, when it is one that the game writes into such texts itself: a seat tag
/// of the host in a name, an emoticon that the writer's own chat field made in a line.
std::size_t OwnTagLength(std::string_view text, Kind kind) {
  if (kind == Kind::kName) {
    for (const std::string_view tag : kSeatTags) {
      if (StartsIgnoringCase(text, tag)) return tag.size();
    }
    return 0;
  }
  if (!StartsIgnoringCase(text, kSpriteStart)) return 0;
  const std::size_t end = text.substr(0, kLongestEmoticon).find('>');
  const std::string_view number = text.substr(kSpriteStart.size(), end - kSpriteStart.size());
  const bool isEmoticon = end != text.npos && !number.empty() && number.size() <= 2 &&
                          std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; }) &&
                          ParseInt(number) < kEmoticonSprites;
  return isEmoticon ? end + 1 : 0;
}

std::string KeepingOwnTags(std::string_view text, Kind kind) {
  std::string shown;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t at = text.find('<', from);
    shown += EscapeTags(text.substr(from, at - from));
    if (at == text.npos) break;
    const std::size_t kept = OwnTagLength(text.substr(at), kind);
    if (kept > 0) {
      shown += text.substr(at, kept);
    } else {
      shown += EscapeTags("<");
    }
    from = at + std::max<std::size_t>(kept, 1);
  }
  return shown;
}

}  // namespace

std::string AsTyped(std::string_view line) {
  const std::size_t mentionEnd = FindIgnoringCase(line, kMentionEnd, kMentionStart.size());
  if (!StartsIgnoringCase(line, kMentionStart) || mentionEnd == line.npos) return KeepingOwnTags(line, Kind::kLine);
  // A seat tag in the mentioned name would render in the middle of a line, so every tag in it shows as typed.
  const std::string_view name = line.substr(kMentionStart.size(), mentionEnd - kMentionStart.size());
  return std::string(line.substr(0, kMentionStart.size())) + EscapeTags(name) +
         std::string(line.substr(mentionEnd, kMentionEnd.size())) +
         KeepingOwnTags(line.substr(mentionEnd + kMentionEnd.size()), Kind::kLine);
}

std::string NameAsTyped(std::string_view name) { return KeepingOwnTags(name, Kind::kName); }

}  // namespace kib
