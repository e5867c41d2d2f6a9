#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/template.hpp"
#include "model/vok_account.hpp"
#include "theme/popup.hpp"

namespace kib {

class Label;
class Picture;
class RJMMessage;
class ScrollView;
class TooltipShower;
class WavySprite;

/// One player's profile, from which they are befriended, muted, blocked, reported or kicked.
class QXPlayerProfile final : public Popup {
 public:
  static constexpr Vec2 kLevelBarSize{660, 40.72f};

  /// Makes the window under "Canvas", then paints and shows it and fetches its flag.
  static QXPlayerProfile& Open(const VokAccount& account, bool myFriend);

  void Paint(const VokAccount& account, bool myFriend);
  void Show() override;
  void Close() override;
  void DownloadFlag();
  void ScrollTop();

  void AddFriendClicked();
  void UnfriendClicked();
  /// Does nothing when the window shows someone else.
  void TurnIntoFriend(const std::string& playerId);
  void OptionsButtonClicked();
  /// Takes the text of an entry of that menu.
  void OnOptionClicked(const std::string& option);
  void KickClicked();

  void EditAvatarClicked();
  /// Only the own profile ever shows the button.
  void ToggleEditAvatarButton(bool visible);
  /// Takes "uploading", the new picture's address, or an error code.
  void UploadImageCallback(const std::string& result);

  /// Where the next profile is asked for; "Game" and "Lobby" let the lobby's master kick.
  static inline std::string ProfileLoadOrigin = "Menu";

  VokAccount MyAccount;
  bool IsAvatarUploading = false;

  Ref<Node> Window;
  Ref<Picture> Avatar;
  Ref<Node> EditAvatarButton;
  Ref<Node> EditAvatarCircle;
  Ref<Label> NickName;
  Ref<Label> DescriptionText;
  Ref<Node> CustomStatus;
  Ref<Node> LikeContent;
  Ref<Picture> CountryImage;
  Ref<WavySprite> CountryWavy;
  Ref<TooltipShower> CountryTooltip;
  Sprite FlagTexture;
  std::vector<Ref<Node>> PrivateProfileExclude;

  Ref<Node> ProgressFill;
  Ref<Label> LevelProgressText;
  Ref<Label> WinsCounterText;
  Ref<Label> LossesCounterText;
  Ref<Label> WinsText;
  Ref<Label> LossesText;

  Ref<Label> AchievementsText;
  Ref<ScrollView> AchievementScroll;
  Ref<Node> AchievementContent;
  std::vector<Sprite> AchievementIcons;
  Template AchievementTemplate;

  Ref<Node> OptionsButton;
  Ref<Node> AddFriendButton;
  Ref<Node> UnfriendButton;
  Ref<Label> OptionsButtonText;
  Ref<Label> AddFriendText;
  Ref<Label> RemoveFriendText;
  Ref<Label> KickText;

 private:
  void Start() override;
  void Step() override;
  void OnDestroyed() override;

  bool IsMine() const;
  bool IsBot() const;
  void PaintRole(const std::string& role);
  void OpenLikeBubble(int likes);
  void PaintAchievements();
  void CreateAchievementPreview(int index, float offset);
  void PaintProgressBarFromPoints(int points);

  void ShowFriendship(bool isFriend);
  /// The host passes a request on without a word, and answers only when it is accepted or refused.
  void ShowRequestSent(bool sent);
  void OnMessage(const RJMMessage& raised);
  void Mute(bool mute);
  void Block(bool block);
  void Report();
  void RemoveCustomAvatar();
  void ShowOwnAvatar(const std::string& address);
};

}  // namespace kib
