#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ordered_map.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "platform/audio.hpp"
#include "theme/element.hpp"

namespace kib {

class Animator;
class Label;
class Picture;

/// During a seasonal event, pours the round's bonuses into an egg ahead of the summary, and shows the prize when the
/// egg is full. All it knows comes from `WinnersScene::SessionStats`.
class EasterUnlocker final : public Component {
 public:
  static constexpr char kMoveLeftClip[] = "MoveLeft";
  static constexpr char kFadeOutClip[] = "FadeOut";
  static constexpr char kFadeOutLeftClip[] = "FadeOutLeft";
  static constexpr char kHatchingClip[] = "UnlockerHatching";
  static constexpr char kBonusesClip[] = "ShowBonuses";

  void StartHatching(Action onFinish);

  /// The clips call these two.
  void OnHatchingLoop();
  void OnRewardFinished();

  Ref<Animator> MainAnimator;
  Ref<Animator> HatchingAnimator;
  Ref<Picture> FillImage;
  Ref<Picture> EmptyImage;
  std::vector<Sprite> HatchingSprites;
  Ref<Picture> UnlockedCardSprite;
  std::vector<ClipPtr> PlaceSounds;
  Ref<Node> CardChild;
  Ref<Node> CardRays;
  Ref<Node> BadgeRays;
  Ref<Node> BonusBanner;
  Ref<Label> UnlockedCardText;
  Ref<Label> BonusInfoText;

 private:
  void Start() override;

  int Stat(std::string_view key) const;
  void ShowPicture(int index);
  void ShowPoints();
  void SetHatching(bool hatching);
  void PlayWonSound(int index) const;
  Routine Hatch();
  Routine CountBonus(std::string key, int step);
  Routine ShowReward();

  Action OnSummaryFinish;
  /// Loops all the time, and is heard only while points flow.
  std::unique_ptr<AudioSource> PointSource;
  ClipPtr KibSoundPack;
  bool isHatching = false;
  PropertyMap stats_;
  int points_ = 0;
  int goal_ = 1;
};

/// The hidden panel. Its first child has the unlocker.
kit::Element HatchingPanelView();

}  // namespace kib
