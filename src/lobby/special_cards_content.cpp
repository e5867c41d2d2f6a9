/*
 * Shows the special cards that a lobby can switch on, and fades their panel in and out. The items
 * are made once, on the first refresh that finds a lobby, and later refreshes only set their
 * checks and count the active cards. Showing and hiding share one routine, so starting either
 * replaces the other.
 */
#include "lobby/special_cards_content.hpp"

#include <cmath>

#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/special_cards_content_item.hpp"
#include "net/connection.hpp"

namespace kib {
namespace {

struct Pose {
  float alpha;
  float scale;
};
constexpr Pose kShown{1, 0.95f};
constexpr Pose kHidden{0, 0.7f};
constexpr float kFadeRate = 20;
constexpr float kScaleRate = 10;
// Measured on alpha alone; the scale, which moves at a lower rate, takes its final value in the
// closing step.
constexpr float kCloseEnough = 0.1f;

}  // namespace

void SpecialCardsContent::LoadCards() {
  if (std::exchange(Loaded, true)) return;
  // Empties SpecialCards while making the items, so offers added after the first call are not
  // turned into items.
  for (const Offer& card : std::exchange(SpecialCards, {})) {
    auto& item = ContentItemPrefab.Instantiate<SpecialCardsContentItem>(*ItemsParent);
    item.GetNode().SetName(ToString(card.type));
    item.Content = this;
    item.Type = card.type;
    item.Gradient->SetGradient(card.colors, GradientShape::Vertical);
    item.Icon->SetSprite(card.symbol);
    item.ToggleCheck(false);
    item.Translate();
    CardItems.emplace_back(item);
  }
}

void SpecialCardsContent::RefreshSettings() {
  const LobbyPtr lobby = Connection::MyLobby;
  if (!lobby) return;
  LoadCards();
  ActiveCards = 0;
  for (const auto& item : CardItems) {
    const std::string key = ToString(item->Type);
    // A card that the lobby's properties do not mention keeps the check it has.
    if (lobby->Properties.Contains(key)) item->ToggleCheck(lobby->IsOn(key));
    if (lobby->IsOn(key)) ++ActiveCards;
  }
}

void SpecialCardsContent::OnShown() { RestartRoutine(ShowThread, ShowRoutine(true)); }

void SpecialCardsContent::OnHidden() {
  if (CreateLobbyContent::o) CreateLobbyContent::o->RefreshSpecialCardsCounter();
}

void SpecialCardsContent::Hide() {
  SetActive(true);
  RestartRoutine(ShowThread, ShowRoutine(false));
}

Routine SpecialCardsContent::ShowRoutine(bool show) {
  const auto take = [this](Pose pose) {
    Group->Alpha = pose.alpha;
    GetNode().SetScale(pose.scale);
  };
  const Pose target = show ? kShown : kHidden;
  Group->TakesHits = show;
  // Starts from the opposite pose, even if an earlier run was cut short. When showing, alpha
  // climbs from 0 until it is within 0.1 of 1, and the rest is set at once.
  for (Pose pose = show ? kHidden : kShown; std::abs(pose.alpha - target.alpha) > kCloseEnough;) {
    take(pose);
    co_await NextFrame();
    pose = {Approach(pose.alpha, target.alpha, kFadeRate), Approach(pose.scale, target.scale, kScaleRate)};
  }
  take(target);
  if (!show) SetActive(false);
  if (CreateLobbyContent::o) CreateLobbyContent::o->ReloadProperties();
}

}  // namespace kib
