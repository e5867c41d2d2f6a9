#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Label;
class Picture;
class QXButton;

/// The parts of a leaderboard row of the side panel.
class TopRow final : public Component {
 public:
  Ref<Picture> Background;
  Ref<Picture> OnlineDot;
  Ref<Picture> Avatar;
  Ref<Label> Name;
  /// Its node is named with the number of wins.
  Ref<Label> Wins;
};

/// The parts of a friend's row there.
class TopFriendRow final : public Component {
 public:
  Ref<Picture> StatusDot;
  Ref<Picture> Avatar;
  Ref<Label> Name;
  Ref<Label> Status;
  Ref<QXButton> ActionButton;
  Ref<Picture> ActionIcon;
};

}  // namespace kib
