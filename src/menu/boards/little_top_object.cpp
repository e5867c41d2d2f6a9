/*
 * Draws one player into a reusable row of the compact leaderboard and remembers whose profile a
 * click opens.
 */
#include "menu/boards/little_top_object.hpp"

#include <string>

#include "base/text.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "menu/boards/board_screen.hpp"
#include "services/avatars.hpp"
#include "services/player_text.hpp"

namespace kib {
namespace {

constexpr float kLeftOffset = 2;
constexpr float kRightOffset = -55;

}  // namespace

void LittleTopObject::UpdateScrollObject(const LittleTopData& data) {
  // Without a nickname the row keeps its former contents, including the profile it opens.
  if (!data.NickName) return;
  profileId_ = data.ProfileID;
  NickText->SetText(ToUpper(NameAsTyped(*data.NickName)));
  NickText->SetColor(data.Foreground);
  WinsText->SetText(std::to_string(data.Wins) + " WINS");
  PaintMiniAvatar(*AvatarSprite, data.DefaultAvatar, data.Avatar);
  OnlineSprite->SetColor(data.Status);
  BackgroundSprite->SetColor(data.Background);

  Node& row = GetNode();
  // The top edge stays put and the height grows downwards: from a top of -200, a player reaches
  // -300 and a fake row -240. The fake one is also scaled to 0, so it shows nothing.
  const float top = row.OffsetMax().y;
  const float height = data.fake ? LittleTopData::kFakeHeight : LittleTopData::kHeight;
  row.SetOffsets({kLeftOffset, top - height}, {kRightOffset, top});
  row.SetScale(data.fake ? 0 : 1);
}

void LittleTopObject::Clicked() {
  if (profileId_) OpenLeaderboardProfile(*profileId_);
}

}  // namespace kib
