#pragma once

#include <string>
#include <string_view>

/// How the chat views read links and system lines.
namespace kib::ChatText {

enum class LinkKind { Invitation, CommunityChat, Other };

LinkKind KindOfLink(std::string_view link);
/// The lobby's direct-join code in an invitation link.
std::string InvitationCode(std::string_view link);
/// What the link's button says.
std::string LinkCaption(LinkKind kind);

enum class LobbyEvent { None, PropertyChanged, Joined, Left, Created };

struct SystemLine {
  /// Whether the views mark it with a background of its own.
  bool IsArrival() const { return event == LobbyEvent::Joined || event == LobbyEvent::Created; }

  LobbyEvent event = LobbyEvent::None;
  /// Translated, with no closing mark; the message itself when it tells of no event.
  std::string text;
};

SystemLine ReadSystemLine(const std::string& message);

}  // namespace kib::ChatText
