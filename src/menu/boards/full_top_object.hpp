#pragma once

#include "menu/boards/simple_full_top_item_object.hpp"

namespace kib {

/// A player of the leaderboard in the form that a `FullTopObject` draws; the fields are those of `SimpleFullTopItem`.
struct FullTopData : SimpleScrollItem {
  explicit FullTopData(bool isFake = false) : fake(isFake) {}

  int Background = 0;
  bool Active = false;
  int Rank = 0;
  float RankColor = 0;
  int Avatar = 0;
  std::optional<std::string> NickName;
  int Wins = 0;
  int Games = 0;
  std::string PlayerID;
  std::string Ratio;
  std::string CustomAvatar;
  bool fake;
};

/// A leaderboard row that draws itself anew at every call, for records that change in place.
class FullTopObject final : public SimpleFullTopItemObject {
 public:
  void UpdateScrollObject(const FullTopData& data);
  void OnItemRedraw() override { UpdateScrollObject(static_cast<const FullTopData&>(*MyItem)); }
};

}  // namespace kib
