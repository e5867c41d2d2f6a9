#pragma once

#include <array>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace kib {

class Label;
class Picture;

/// A panel for browsing the built-in card backs with the levels that unlock them. It only previews.
/// Its template is "CardCoverContent".
class CardCoverContent final : public Component {
 public:
  static constexpr int kBackCount = 11;

  static Sprite BuiltInBack(int number);

  void NextSkin() { FlipTo((actualSkin + 1) % kBackCount); }
  void PreviousSkin() { FlipTo((actualSkin + kBackCount - 1) % kBackCount); }
  /// Shows the stored back, without a flip.
  void ReloadSkin();
  /// Back 0 is kept.
  void ClearSprite();

  Ref<Picture> CardImage;
  Ref<Node> StackPanel;
  Ref<Label> UnlocksFrom;

 private:
  static constexpr std::array<int, kBackCount> unlockSince{0, 3, 3, 5, 5, 7, 7, 12, 12, 15, 15};

  void Choose(int skin);
  void FlipTo(int skin);
  void ShowBack(int skin);
  Routine ChangeCardSkin(int newskin);

  int actualSkin = 0;
  Sprite actualSprite;
  RoutineHandle cardAnimation;
};

}  // namespace kib
