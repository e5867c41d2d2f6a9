#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.hpp"
#include "menu/boards/simple_full_top_item.hpp"

namespace kib {

class Label;
class Picture;

/// A row of the leaderboard. It redraws only when it is handed another player.
class SimpleFullTopItemObject : public SimpleScrollItemObject {
 public:
  void FindComponents();
  void OnItemRedraw() override;
  void Clicked();

  Ref<Label> NickText;
  Ref<Label> StatsText;
  Ref<Picture> AvatarSprite;
  Ref<Picture> StatusSprite;
  Ref<Picture> RankBackground;
  Ref<Label> RankText;
  Ref<Picture> Background;
  /// The one drawn last.
  std::shared_ptr<const SimpleFullTopItem> mydata;

 protected:
  void Draw(std::shared_ptr<const SimpleFullTopItem> item);

 private:
  std::string GameRatioTranslation;
  std::string GamesPlayedTranslation;
  Sprite silhouette_;
};

}  // namespace kib
