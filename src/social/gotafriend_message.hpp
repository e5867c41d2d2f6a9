#pragma once

#include <deque>
#include <string>
#include <unordered_set>

#include "engine/scene/component.hpp"
#include "model/friend_request_data.hpp"

namespace kib {

class Label;
class Picture;

/// Puts incoming friend requests to the player, one at a time. It takes no answers while it fades out.
class GotafriendMessage final : public Component {
 public:
  static constexpr Vec2 kLevelBarSize{242.66f, 35.75f};

  /// Each player's request is taken once in a run.
  static void FriendRequestReceived(const FriendRequestData& data);

  void AddClicked();
  void NoClicked();
  void IgnoreAllClicked() { Close(); }

  /// Absent from the moment the popup begins to close.
  static inline Ref<GotafriendMessage> instance;

  Ref<Label> CaptionText;
  Ref<Label> MessageText;
  Ref<Label> YesText;
  Ref<Label> NoText;
  Ref<Label> IgnoreAllText;
  Ref<Node> IgnoreAllButton;
  Ref<Picture> AvatarSprite;
  Ref<Picture> FlagSprite;
  Ref<Node> ProgressFill;
  Ref<Label> ProgressText;

 private:
  void Start() override;

  void Answer(bool accept);
  void LoadNextOrClose();
  void RefreshIgnoreAll();
  void Close();
  Routine DownloadFlag(std::string country);
  Routine AlphaAnim(float target);

  static inline std::deque<FriendRequestData> friendRequests;
  static inline std::unordered_set<std::string> ignoredPlayers;

  FriendRequestData actualRequest;
  RoutineHandle flagDownloader;
  bool closing_ = false;
};

}  // namespace kib
