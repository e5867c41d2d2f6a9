#pragma once

#include <string>

#include "engine/render/sprite.hpp"
#include "theme/popup.hpp"

namespace kib {

class Label;
class Picture;

/// A small popup with a caption, a description and perhaps an icon. The next press anywhere closes it.
class LittleNotifyWindow final : public Popup {
 public:
  static void Show(const std::string& caption, const std::string& description, const Sprite& icon = {});
  using Popup::Show;
  void AnimationOnClose() override;

  Ref<Picture> IconImage;
  Ref<Node> WindowTransform;
  Ref<Label> CaptionText;
  Ref<Label> DescriptionText;

 private:
  void Start() override { Show(); }
  void Step() override;
};

}  // namespace kib
