/*
 * Holds the text rules of the chat: emoticons become sprite tags, links are found, checked against
 * the configured prefixes and sorted by kind, and coded system messages become translated lines.
 * `GetFamilyAddress` picks a link out of a message and `IsFamilyAddress` judges it. The kind of a
 * link then decides its caption and what a click does.
 */
#include "social/chat/chat_text.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "engine/text/rich_text.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/extensions.hpp"
#include "services/player_text.hpp"
#include "services/text_sprites.hpp"
#include "services/translator.hpp"
#include "social/chat/menu_chat.hpp"

namespace kib {
namespace {

struct Emoticon {
  std::string_view code;
  int sprite;
};

/// A code comes before the shorter ones that it contains.
constexpr Emoticon kEmoticons[] = {
    {":D", 0},    {"l:(", 16}, {":(", 1},   {":ll", 24},    {":l", 2},   {";(", 3},   {"l:o", 15}, {":OO", 21},
    {":o", 4},    {":O", 6},   {":')", 5},  {"x-x", 7},     {":3", 8},   {":*", 9},   {"<33", 10}, {";D", 11},
    {"8-)", 12},  {";)", 13},  {"X_X", 14}, {"o-O", 17},    {"o:)", 25}, {"l:)", 26}, {":)", 18},  {":P", 19},
    {"X__X", 20}, {":S", 22},  {":Z", 23},  {":star:", 27}, {"(y)", 28}, {"<3", 29},
};

std::string InvitationPrefix() { return Config().webHost + "/invite/"; }

/// A prefix that ends with its host must be followed by the host's end, or "host.evil.example" and
/// "host@evil.example" would pass for it.
bool IsBelow(std::string_view address, std::string_view prefix) {
  if (!address.starts_with(prefix)) return false;
  const bool hasPath = prefix.find('/', prefix.find("//") + 2) != prefix.npos;
  const std::string_view rest = address.substr(prefix.size());
  const bool endsSentence = rest.find_first_not_of(".,!;)") == rest.npos;
  return hasPath || endsSentence || Contains("/?#", rest.substr(0, 1));
}

}  // namespace

std::string MenuChat::EmojiGenerator(std::string input) {
  // The table's order matters: "<33" becomes its own sprite before "<3" is tried, which would
  // otherwise take its first two characters and leave a "3" behind.
  for (const auto& [code, sprite] : kEmoticons) {
    // A line whose tags show as typed carries "<3" escaped.
    for (const std::string& written : {std::string(code), EscapeTags(code)}) {
      if (Contains(input, written)) input = Replace(input, written, SpriteTag(sprite));
    }
  }
  return input;
}

std::optional<std::string> MenuChat::GetFamilyAddress(std::string_view content) {
  // An "https" link is preferred even when an "http" one stands before it. One candidate is
  // judged: if it is not on the list, the later links are not tried.
  std::size_t start = content.find("https://");
  if (start == content.npos) start = content.find("http://");
  if (start == content.npos) return std::nullopt;
  content.remove_prefix(start);
  // The address runs to the next space, or to the end of the message when there is none.
  const std::optional<std::string> address(content.substr(0, content.find(' ')));
  return IsFamilyAddress(address) ? address : std::nullopt;
}

bool MenuChat::IsFamilyAddress(const std::optional<std::string>& address) {
  return address && std::ranges::any_of(Config().FamilyAddressPrefixes(),
                                        [&](const std::string& prefix) { return IsBelow(*address, prefix); });
}

void MenuChat::ChatLinkClicked(const std::string& link) {
  if (ChatText::KindOfLink(link) == ChatText::LinkKind::Invitation) {
    Connection::Send("JoinDirectly", ChatText::InvitationCode(link));
  } else {
    Connection::OpenPopUp(link);
  }
  // The full-screen chat closes for either kind of link.
  VokGame::instance->FullScreenChatClosed();
}

namespace ChatText {

LinkKind KindOfLink(std::string_view link) {
  if (link.starts_with(InvitationPrefix())) return LinkKind::Invitation;
  const std::string& community = Config().CommunityChatInviteLink;
  // An unset community link must be ruled out first, because every string starts with the empty
  // one.
  return !community.empty() && link.starts_with(community) ? LinkKind::CommunityChat : LinkKind::Other;
}

std::string InvitationCode(std::string_view link) {
  // The prefix is cut off without a check, so the link must be one that `KindOfLink` calls an
  // invitation.
  link.remove_prefix(InvitationPrefix().size());
  // Parameters after the code are dropped: "AB12&x=1" gives "AB12".
  return std::string(link.substr(0, link.find('&')));
}

std::string LinkCaption(LinkKind kind) {
  // In the order of `LinkKind`, whose value is the index.
  constexpr const char* kKeys[] = {"BTN_JOIN", "BTN_JOIN_DISCORD", "BTN_VISIT"};
  return Translator::Get(kKeys[static_cast<int>(kind)]);
}

SystemLine ReadSystemLine(const std::string& message) {
  std::vector<std::string> fields = Split(message, ',');
  // Missing fields become empty strings, so the second and third can be read whatever the message
  // holds. The reference to the first is taken afterwards, since resizing could move it.
  fields.resize(3);
  const std::string& form = fields[0];
  if (form == "%PROPCHANGE%") {
    // A rule and its value are neither a line nor a name: the game writes no tags of its own into them.
    return {LobbyEvent::PropertyChanged,
            Translator::Get("LOBBY_PROP_CHANGED", EscapeTags(fields[1]), EscapeTags(fields[2]))};
  }
  // The name travels as Base64, which has no commas, so a comma in a name cannot split the fields.
  const std::string name = NameAsTyped(Extensions::FromBase64(fields[1]));
  if (form == "%JOINED%") return {LobbyEvent::Joined, Translator::Get("LOBBY_PROP_PLAYER_JOINED", name)};
  if (form == "%LEFT%") return {LobbyEvent::Left, Translator::Get("LOBBY_PROP_PLAYER_LEFT", name)};
  if (form == "%CREATED%") return {LobbyEvent::Created, Translator::Get("LOBBY_PROP_CREATED")};
  // Any other message is returned whole, with its commas.
  return {LobbyEvent::None, message};
}

}  // namespace ChatText
}  // namespace kib
