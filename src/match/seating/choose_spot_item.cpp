/*
 * Switches one seat between a player's avatar with name and an empty look with a plus sign, and
 * passes clicks to the scene with the seat's index. The scene instance must be set before a click
 * arrives.
 */
#include "match/seating/choose_spot_item.hpp"

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/seating/choose_spot_scene.hpp"
#include "model/player_session.hpp"
#include "services/avatars.hpp"
#include "services/translator.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

constexpr Color kFreeColor = Color::Hex(0xececec);

}  // namespace

void ChooseSpotItem::Use(const PlayerSession* player) {
  if (!player) return MakeEmpty();
  ShowTaken(true);
  const std::string address = player->HasCustomAvatar() ? player->CustomAvatar : "";
  const std::string key = address.empty() ? std::to_string(player->Avatar) : address;
  // Repaints only when the avatar differs from the last one, so repeated updates for the same
  // player leave the picture alone.
  if (std::exchange(lastAvatar, key) != key) PaintAvatar(*Avatar, player->Avatar, address);
  NickName->SetText(ToUpper(Props::GetBadgedNickName(*player)));
}

void ChooseSpotItem::MakeEmpty() {
  ShowTaken(false);
  // Forgetting the key makes the next player's avatar be painted even if it is the same one.
  lastAvatar.reset();
  NickName->SetText(fmt::format("<color={}>{}</color>", kFreeColor.ToHtml(), Translator::Get("CHOOSESPOT_EMPTY")));
}

void ChooseSpotItem::Clicked() { ChooseSpotScene::instance->SpotClicked(itemIndex); }

void ChooseSpotItem::ShowTaken(bool taken) {
  Avatar->SetActive(taken);
  PlusIcon->SetActive(!taken);
  AvatarBorder->SetColor(taken ? Palette::White : kFreeColor);
}

}  // namespace kib
