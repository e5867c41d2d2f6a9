#pragma once

#include "engine/scene/component.hpp"
#include "theme/element.hpp"

namespace kib {

class AccountPresence;
class Button;
class Label;
class Picture;
struct FriendStatus;

/// A player with their status, in the friend list or among the results of the search.
class FriendRow final : public Component {
 public:
  void Paint(const AccountPresence& presence, const FriendStatus& status);
  /// Makes the row's node a tile that is a button, with these elements at its right end.
  void Build(const kit::Elements& actions);

  Ref<Button> MainButton;
  Ref<Picture> Avatar;
  Ref<Label> NameText;
  Ref<Label> StatusText;
  Ref<Picture> StatusMark;
  /// Only in the friend list.
  Ref<Button> FastInviteButton;
  Ref<Button> DeleteButton;
};

}  // namespace kib
