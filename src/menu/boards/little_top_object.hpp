#pragma once

#include <optional>
#include <string>

#include "base/color.hpp"
#include "widgets/simple_scroll_item.hpp"

namespace kib {

class Label;
class Picture;

/// A player of the compact leaderboard.
struct LittleTopData : SimpleScrollItem {
  static constexpr float kHeight = 100;
  static constexpr float kFakeHeight = 40;

  explicit LittleTopData(bool isFake = false) : fake(isFake) { ItemSize = fake ? kFakeHeight : 0; }

  /// The address of a custom picture.
  std::string Avatar;
  std::string ProfileID;
  std::optional<std::string> NickName;
  Color Background;
  Color Foreground;
  Color Status;
  int Wins = 0;
  int DefaultAvatar = 0;
  /// Only holds a gap open.
  bool fake;
};

/// A row of the compact leaderboard.
class LittleTopObject final : public SimpleScrollItemObject {
 public:
  void UpdateScrollObject(const LittleTopData& data);
  void OnItemRedraw() override { UpdateScrollObject(static_cast<const LittleTopData&>(*MyItem)); }
  void Clicked();

  Ref<Picture> BackgroundSprite;
  Ref<Picture> OnlineSprite;
  Ref<Picture> AvatarSprite;
  Ref<Label> NickText;
  Ref<Label> WinsText;

 private:
  std::optional<std::string> profileId_;
};

}  // namespace kib
