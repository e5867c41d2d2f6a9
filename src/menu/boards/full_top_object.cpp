/*
 * Copies a `FullTopData` into a new `SimpleFullTopItem` at each update and passes that to `Draw`,
 * so a record changed in place still reaches the row as a new item.
 */
#include "menu/boards/full_top_object.hpp"

namespace kib {

void FullTopObject::UpdateScrollObject(const FullTopData& data) {
  auto item = std::make_shared<SimpleFullTopItem>();
  item->PlayerID = data.PlayerID;
  item->Active = data.Active;
  item->Rank = data.Rank;
  item->RankColor = data.RankColor;
  item->Avatar = data.Avatar;
  item->Background = data.Background;
  item->Nickname = data.NickName;
  item->CustomAvatar = data.CustomAvatar;
  item->Wins = data.Wins;
  item->Games = data.Games;
  item->Ratio = data.Ratio;
  Draw(std::move(item));
}

}  // namespace kib
