#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class Label;
class Picture;
class PlayerSession;

/// One seat of the seat chooser: a player's avatar and name, or a plus sign.
class ChooseSpotItem final : public Component {
 public:
  /// Null frees the seat.
  void Use(const PlayerSession* player);
  void MakeEmpty();
  void Clicked();

  int itemIndex = 0;
  Ref<Label> NickName;
  Ref<Picture> Avatar;
  Ref<Picture> AvatarBorder;
  Ref<Node> PlusIcon;

 private:
  void ShowTaken(bool taken);

  /// The address or the number of the avatar shown.
  std::optional<std::string> lastAvatar;
};

}  // namespace kib
