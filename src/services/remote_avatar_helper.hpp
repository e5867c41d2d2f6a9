#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class Picture;

/// Hands out the small built-in avatars and, outside the phone form, downloads players' own pictures: one at a time,
/// and each address once in a run. Screens call it through `PaintAvatar`.
class RemoteAvatarHelper final : public Component {
 public:
  /// None without an instance, or for a number without an avatar.
  static Sprite GetMiniAvatar(int number);
  /// Shows a spinner until the address has given a picture, or `defaultAvatar` when it gives none.
  static void ApplyRemoteAvatar(Picture& image, const std::string& address, const Sprite& defaultAvatar, bool mini);

  static inline Ref<RemoteAvatarHelper> instance;

 private:
  void Start() override;
  void Step() override;

  static Routine ApplyAvatar(Ref<Picture> image, std::string address, Sprite defaultAvatar, bool mini);
  static Routine WaitForAvatar(std::string address);
  static Routine GetAvatar(std::string address);
  static void AddNulledAvatar(const std::string& address) { cachedAvatars.try_emplace(address); }
  static void ApplyRoundedMaterial(Picture& image, bool mini);
  bool isDownloading() const { return download_.IsRunning(); }

  /// No sprite marks an address that failed.
  static inline std::map<std::string, Sprite> cachedAvatars;
  static inline std::deque<std::string> downloadQueue;

  std::vector<Sprite> MiniAvatars;
  RoutineHandle download_;
};

}  // namespace kib
