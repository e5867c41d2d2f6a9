#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Picture;

/// A tool for fitting a hat to each avatar: A and S go through the avatars, and space copies the hat's place.
class DeleteThis final : public Component {
 public:
  void RefreshAvatar();

  Ref<Picture> Avatar;
  Ref<Node> Hat;

 private:
  void Step() override;
  void CopyPlacement() const;

  int number_ = 0;
};

}  // namespace kib
