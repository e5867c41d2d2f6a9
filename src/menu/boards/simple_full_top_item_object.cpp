/*
 * Draws a leaderboard player into a row that the list reuses for others. OnItemRedraw compares the
 * item handed over with the one drawn last and passes a different one to Draw, which looks up the
 * row's parts the first time. The item drawn last also decides which profile a click opens.
 */
#include "menu/boards/simple_full_top_item_object.hpp"

#include "base/text.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "menu/boards/board_screen.hpp"
#include "services/avatars.hpp"
#include "services/player_text.hpp"
#include "services/translator.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

constexpr Color kStripe = Palette::White.WithAlpha(0.15f);
constexpr Color kBestRank = Color::Bytes(255, 214, 0);
constexpr Color kWorstRank = Color::Bytes(255, 0, 26);
constexpr Color kOnline = Color::Bytes(0, 255, 222);
constexpr Color kOffline = Color::Bytes(173, 173, 173);

}  // namespace

// The paths must match the node names given where the row is built. The counter texts are fetched
// here once and filled in anew for each player.
void SimpleFullTopItemObject::FindComponents() {
  const Node& row = GetNode();
  NickText = row.Child("Name").Get<Label>();
  StatsText = row.Child("Stats").Get<Label>();
  AvatarSprite = row.Child("Portrait").Child("Avatar").Get<Picture>();
  StatusSprite = row.Child("Portrait").Child("Status").Get<Picture>();
  RankBackground = row.Child("Rank").Get<Picture>();
  RankText = row.Child("Rank").FindBelow<Label>();
  Background = row.Get<Picture>();
  GameRatioTranslation = Translator::Get("COUNTER_WINRATIO");
  GamesPlayedTranslation = Translator::Get("COUNTER_GAMESPLAYED");
  // Has to be read before an avatar is painted, while the picture still holds its placeholder;
  // later it would capture some player's face.
  silhouette_ = AvatarSprite->GetSprite();
}

void SimpleFullTopItemObject::OnItemRedraw() {
  auto item = std::static_pointer_cast<const SimpleFullTopItem>(MyItem);
  // Compares pointers, not contents: an item changed in place is not redrawn, while a new item
  // with equal values is.
  if (item != mydata) Draw(std::move(item));
}

void SimpleFullTopItemObject::Draw(std::shared_ptr<const SimpleFullTopItem> item) {
  if (!NickText) FindComponents();
  // Returns before mydata changes, so the row keeps its former player, and a later redraw with
  // this item tries again.
  if (!item->Nickname) return;
  // Shares ownership, so the player stays valid for clicks even if the list lets go of the item.
  mydata = std::move(item);

  NickText->SetText(ToUpper(NameAsTyped(*mydata->Nickname)));
  RankText->SetText(std::to_string(mydata->Rank));
  // A player without a valid avatar must not inherit that of the row's last player.
  AvatarSprite->SetSprite(silhouette_);
  PaintAvatar(*AvatarSprite, mydata->Avatar, mydata->CustomAvatar,
              Contains(mydata->CustomAvatar, "https") ? AvatarSize::Mini : AvatarSize::Large);
  StatsText->SetText(Translator::Fill(GameRatioTranslation, {mydata->Ratio}) + ", " +
                     Translator::Fill(GamesPlayedTranslation, {std::to_string(mydata->Games)}));
  Background->SetColor(mydata->Background == 0 ? kStripe : Palette::Clear);
  // Blends from yellow to red: 0.5 gives about (255, 107, 13).
  RankBackground->SetColor(Lerp(kBestRank, kWorstRank, mydata->RankColor));
  StatusSprite->SetColor(mydata->Active ? kOnline : kOffline);
}

void SimpleFullTopItemObject::Clicked() {
  if (mydata) OpenLeaderboardProfile(mydata->PlayerID);
}

}  // namespace kib
