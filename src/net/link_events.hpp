#pragma once

#include <string>

#include "base/event.hpp"

namespace kib {

struct FriendRequestData;

/// A message box that only informs. Its texts are translated already.
struct Notice {
  static std::string Highlighted(const std::string& text) { return "<color=#FFE369>" + text + "</color>"; }

  std::string caption;
  std::string text;
  /// Without one, only Escape leaves it, and only by quitting; it closes once the host accepts the handshake.
  bool hasButton = true;
};

/// What the link has to tell the screens above it. `WireLinkEvents` in app/ says who hears what.
namespace LinkEvents {

inline Event<const Notice&> NoticeGiven;
/// The title and the server's description.
inline Event<const std::string&, const std::string&> RestartAnnounced;
inline Event<> RestartCalledOff;

/// The first connection could not be made. It can be raised again while the player is being told.
inline Event<> ConnectionFailed;
inline Event<> ReconnectedInMenu;
/// The host accepted the handshake.
inline Event<> Authorized;

inline Event<> AchievementsLoadedInMenu;
inline Event<int> AchievementUnlocked;
/// The experience before and after, and whether it counted double.
inline Event<int, int, bool> ExperienceGained;

/// Raised once the message is in `Connection::Inbox`.
inline Event<> PrivateMessageSent;
inline Event<> PrivateMessageReceived;

/// The new friend's player id.
inline Event<const std::string&> FriendAdded;
inline Event<const FriendRequestData&> FriendRequestReceived;
/// The lobby's direct code and the inviting player's name.
inline Event<const std::string&, const std::string&> Invited;

}  // namespace LinkEvents
}  // namespace kib
