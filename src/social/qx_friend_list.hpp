#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.hpp"
#include "engine/scene/template.hpp"
#include "model/account_presence.hpp"
#include "theme/popup.hpp"

namespace kib {

class RJMMessage;
class Label;
class ScrollView;

/// The table of the player's friends, and the window that lists them as they were when it opened.
class QXFriendList final : public Popup {
 public:
  QXFriendList() : Popup(1.3f) {}

  /// Adds the friend, or replaces their entry while keeping its `LastShownState`.
  static void UpdateFriendData(AccountPresence presence);
  /// Empties the table when it was filled for another account.
  static void BelongTo(const std::string& playerId);
  /// The status text of a screen name or game state; an unknown one stays as it is.
  static std::string TranslateScreen(std::string_view screen);

  void ScrollTop();
  void SearchClicked();
  void AddFriend(const AccountPresence& presence);
  void FriendClicked(const Ref<Node>& row, const AccountPresence& presence);
  void DeleteFriend(const Ref<Node>& row, const std::string& playerId);
  void RefreshCaption();
  void OnMessage(const RJMMessage& raised);

  /// By player id.
  static inline OrderedMap<std::string, AccountPresence> friends;

  std::string Origin = "Canvas";

  Ref<Label> CaptionText;
  Ref<ScrollView> Scroll;
  /// The parent of the rows.
  Ref<Node> Rows;
  Ref<Node> LoadedContent;
  Ref<Node> Spinner;
  Ref<Node> NoFriends;
  Ref<Node> SteamInfoBanner;
  Template RowTemplate;

 private:
  void Start() override;

  Routine DrawFriends();
  void OnInviteFriend(RJMMessage& message);

  static inline std::string owner_;

  std::vector<std::string> invitedPlayers;
  int totalFriends = 0;
  Ref<Node> lastClickedFriend;
};

}  // namespace kib
