#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "base/color.hpp"
#include "base/ordered_map.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace kib {

class AccountPresence;
class Label;
class Layout;
class MainMenu;
class Picture;
class ScrollView;

/// The desktop's side panel: the best players in brief, or the friends with one action each.
class TopMenu final : public Component {
 public:
  enum FriendAction { kWrite = 0, kWatch = 1, kJoin = 2, kJoinWithPassword = 3, kInvite = 5, kProfile = 6 };

  /// Between the rows of each mode.
  static constexpr float kTopSpacing = 20;
  static constexpr float kFriendSpacing = 5;

  /// The colours are HTML colours, and `bgcolor` may be two joined by "/". `customavatar` is empty for none.
  void AddTopItem(int avatarid, const std::string& name, int wins, int online, const std::string& playerid,
                  const std::string& bgcolor, const std::string& forecolor, const std::string& foremsgcolor,
                  const std::string& customavatar);
  void TranslateTopRowsCounters();
  void ToggleFriendMode(bool toggle);
  /// Redraws the friends whose state has changed.
  void RefreshFriends();
  void FriendClicked(const AccountPresence& presence, int friendType, int action);
  void Clear();
  void ToggleLoading(bool isloading) { loadingAnim->SetActive(isloading); }
  void ResizeContent();

  /// Adds the avatar to `usedAvatars`, unless it is there.
  static void UseAvatar(int avatar);
  /// The built-in avatars on screen in the menu, which the picture cache spares.
  static inline std::vector<int> usedAvatars;

  /// Run in the panel's next frame.
  std::deque<Action> actions;
  bool friendMode = false;
  std::vector<Ref<Node>> rows;
  /// By player id.
  OrderedMap<std::string, Ref<Node>> friendRows;

  Template topItem;
  Template FriendRowTemplate;
  /// On the parent of both kinds of row.
  Ref<Layout> vertLayout;
  Ref<Node> loadingAnim;
  Ref<ScrollView> Scroll;
  float minScroll = 0;
  Ref<Label> SortingPlatformText;
  Ref<Label> ShowAllText;
  /// Offline, available, and watching or playing.
  std::array<Color, 3> friendStatusColors;
  /// By action.
  std::array<Sprite, kProfile> friendActionButtonSprites;
  Ref<Node> BottomSpacingObject;

 private:
  void Step() override;
  void OnHidden() override;
  Node& Container() const;
  static Routine ScaleIn(Ref<Node> row);
  static Routine FadeAvatarIn(Ref<Picture> image);

  Routine UpdateFriendsRoutine(bool initialLoad);
  void DrawFriend(AccountPresence& presence);
  Node& RowOfFriend(const std::string& playerId);

  RoutineHandle FriendsThread;
};

/// Makes `root` the side panel of this menu.
TopMenu& BuildTopMenu(Node& root, MainMenu& menu);

}  // namespace kib
