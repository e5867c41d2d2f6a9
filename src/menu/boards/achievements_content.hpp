#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace kib {

class Label;
class ScrollView;

/// The full-screen list of achievements, with the player's progress and the rewards that wait to be claimed.
class AchievementsContent final : public Component {
 public:
  static constexpr float kFirstRowY = -344.58f;
  static constexpr float kRowPitch = 244.57f;

  /// Empties the list, to wait for the server's "AchLoad".
  void Reset();
  /// Replaces the rows with those of the own account.
  void LoadAchievements();
  void CreateAchievementRow(int number, const Sprite& picture, const std::string& caption,
                            const std::string& description, int progress, int progressmax, int playersunlocked,
                            bool claimed, int reward);
  void CloseAchievements();

  Template AchievementTemplate;
  Ref<Node> ContentTransform;
  Ref<ScrollView> ContentScroll;
  /// By achievement number.
  std::vector<Sprite> AchievementSprites;
  Ref<Node> LoadingObject;
  Ref<Label> StatsRow;
  Ref<Node> LogoObject;
  std::vector<Ref<Node>> CreatedRows;
  /// The name of the sound of a claim.
  std::string RedeemSound;
  Ref<Label> CaptionText;

 private:
  void Start() override;
  void Step() override;
  void RemoveRows();
  void ShowStats();
  void Claim(int number);

  float spawnY = kFirstRowY;
  int completed_ = 0;
};

/// Makes `root`, which covers the screen, the achievements screen.
void BuildAchievements(Node& root);

}  // namespace kib
