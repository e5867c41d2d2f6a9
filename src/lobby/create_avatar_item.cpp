/*
 * Shows one account, or none, in a slot and runs the slot's small animations. FillInfo is the way
 * in for account changes and compares the new ID with AccountPlayerID to tell a newcomer from a
 * refresh. Both the filled and the empty look go through ShowAvatar, as do the random pictures of
 * the search. The search and the speech bubble are routines, each with its own handle, so that a
 * new start can replace the one before.
 */
#include "lobby/create_avatar_item.hpp"

#include "base/random.hpp"
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "lobby/create_lobby_content.hpp"
#include "services/avatars.hpp"
#include "services/teams.hpp"

namespace kib {
namespace {

constexpr Color kBubble = Color::Hex(0xd6df5a);
constexpr Color kWinterBubble = Color::Hex(0x6fc8cd);
constexpr Color kEmptyAvatar = Color::Hex(0xececec);
// Faint enough for the seat drawn behind the picture to show through.
constexpr float kEmptyAvatarAlpha = 0.04f;
/// The avatars that players can choose.
constexpr int kPlayerAvatars = 54;

// The bubble waits this far up, more than its own height, where its clipping parent hides it.
constexpr float kBubbleAwayY = 90;
constexpr float kBubbleSpeed = 100;
constexpr float kBubbleSeconds = 3;

Routine FadeAvatar(Ref<Picture> avatar, float target) {
  // The loop ends on exact equality, so it relies on MoveAtSpeed landing on the target and not
  // stepping past it. SlideBubble relies on the same.
  while (avatar->Alpha() != target) {
    co_await NextFrame();
    avatar->SetAlpha(MoveAtSpeed(avatar->Alpha(), target, 1));
  }
}

Routine SlideBubble(Ref<Node> bubble, float y) {
  while (bubble->AnchoredPosition().y != y) {
    co_await NextFrame();
    bubble->SetAnchoredPosition({0, MoveAtSpeed(bubble->AnchoredPosition().y, y, kBubbleSpeed)});
  }
}

}  // namespace

bool CreateAvatarItem::HasWinterMood(const VokAccount& account) {
  // An account without the property reads as "-1", and so has no winter mood.
  return account.GetProperty("StoreSelected_Mood", "-1") == "0";
}

void CreateAvatarItem::FillInfo(AccountPtr account) {
  if (!account) return Empty();
  SetActive(true);
  Account = std::move(account);
  // Must be worked out before AccountPlayerID is overwritten below. A refresh of the same player
  // then keeps a waving hand or a bubble that is still showing.
  const bool isNew = Account->PlayerID != AccountPlayerID;
  if (isNew) Silence();

  const std::string name = ToUpper(Props::GetBadgedNickName(*Account));
  // A nickname of "-1" counts as none.
  const bool named = !name.empty() && name != "-1";
  NickCaption->SetActive(named);
  NickCaption->FindBelow<Label>()->SetText(name);
  if (!named) ToggleKickButton(false);
  VacantCaption->SetActive(false);
  AccountPlayerID = Account->PlayerID;
  AccountAvatar = Account->Avatar;
  AccountPlayerName = Account->NickName;
  if (DisconnectedImage) DisconnectedImage->SetActive(!Account->Connected && !Account->IsBot);

  // The numbered avatar goes up first, so the slot has a picture even when a custom one is to be
  // painted on it.
  ShowAvatar(AvatarSprite(AccountAvatar), {});
  if (const auto address = Account->FindProperty("CustomAvatar")) {
    return PaintAvatar(*AvatarContainer, AccountAvatar, *address);
  }
  const Ref<CreateLobbyContent> lobby = CreateLobbyContent::o;
  // Only a newcomer with one of the choosable avatars is introduced: 53 qualifies, 54 does not.
  // Players with a custom picture have already returned above.
  if (isNew && AccountAvatar < kPlayerAvatars && !IsMatchmakingBlock && lobby && lobby->IsRunning()) {
    lobby->Introduce(AccountPlayerID);
  }
}

void CreateAvatarItem::Empty() {
  if (DisconnectedImage) DisconnectedImage->SetActive(false);
  Account.reset();
  // Forgetting the ID makes the same player a newcomer on coming back.
  AccountPlayerID.clear();
  AccountPlayerName.clear();
  ShowAvatar({}, kEmptyAvatar);
  NickCaption->SetActive(false);
  VacantCaption->SetActive(true);
  ToggleKickButton(false);
  ToggleCrown(false);
  ToggleSwitchTeamPanel(false);
  Silence();
}

void CreateAvatarItem::ShowAvatar(Sprite sprite, Color color) {
  // The sprite is tested before the next line moves it away.
  AvatarContainer->GetNode().Get<Fade>().Alpha = sprite ? 1 : kEmptyAvatarAlpha;
  AvatarContainer->SetSprite(std::move(sprite));
  AvatarContainer->SetColor(color);
}

void CreateAvatarItem::Silence() {
  DeleteWavingHand();
  MessageContent->Parent().SetActive(false);
}

void CreateAvatarItem::Step() {
  if (DisconnectedImage && DisconnectedImage->IsActive()) DisconnectedImage->SetAlpha(PingPong(Time::Now(), 1));
}

void CreateAvatarItem::ToggleSearching(bool searching) {
  // Stopping first keeps a repeated call from leaving two routines at work on one picture.
  SearchingThread.Stop();
  IsSearching = searching;
  if (searching && IsRunning()) SearchingThread = StartRoutine(SearchingRoutine());
}

Routine CreateAvatarItem::SearchingRoutine() {
  Random& random = Random::Shared();
  // The random wait keeps neighbouring slots from changing in step.
  co_await Seconds(random.Float(0.3f, 1));
  while (true) {
    // Swapped in at alpha 0, so the new picture is never seen to jump; the fade then brings it up.
    ShowAvatar(AvatarSprite(random.Int(0, kPlayerAvatars)), Color().WithAlpha(0));
    co_await FadeAvatar(AvatarContainer, 1);
    co_await Seconds(random.Float(0.3f, 0.6f));
    co_await FadeAvatar(AvatarContainer, 0);
    co_await Seconds(1);
  }
}

void CreateAvatarItem::MoveToTeam(int newteam) {
  MyTeam = newteam;
  // The check comes before kTeams is indexed; kNoTeam, being -1, fails it.
  const bool inTeam = newteam >= 0 && newteam < std::ssize(kTeams);
  ToggleSwitchTeamPanel(inTeam);
  if (!inTeam) return;
  SwitchTeamPanel->FindBelow<Picture>()->SetColor(kTeams[newteam].color);
  TeamStripe->SetColor(kTeams[newteam].color);
}

void CreateAvatarItem::SayMessage(const std::string& message) {
  const bool winter = Account && HasWinterMood(*Account);
  MessageContent->Get<Picture>().SetColor(winter ? kWinterBubble : kBubble);
  MessageContent->FindBelow<Label>()->SetText(ToUpper(message));
  // Each message starts from out of sight, even when it interrupts one that is resting at 0.
  MessageContent->SetAnchoredPosition({0, kBubbleAwayY});
  if (IsRunning()) RestartRoutine(NotifyAnim, BubbleRoutine());
}

Routine CreateAvatarItem::BubbleRoutine() {
  // The parent is switched, not the bubble, so the clipping area is gone too between messages.
  MessageContent->Parent().SetActive(true);
  co_await SlideBubble(MessageContent, 0);
  co_await Seconds(kBubbleSeconds);
  co_await SlideBubble(MessageContent, kBubbleAwayY);
  MessageContent->Parent().SetActive(false);
}

void CreateAvatarItem::DeleteWavingHand() {
  if (!WavingHand) return;
  // It must not live to clear the field of the next hand.
  WavingHand->SetActive(false);
  WavingHand->Destroy();
  WavingHand = nullptr;
}

void CreateAvatarItem::DeleteSpinner() {
  if (Node* spinner = AvatarContainer->GetNode().FindChild("Spinner")) spinner->Destroy();
}

// Passes the slot's index, not the account's ID, and needs the lobby screen to exist.
void CreateAvatarItem::KickClicked() { CreateLobbyContent::o->PlayerKickClicked(PlayerID); }

void CreateAvatarItem::SwitchTeamClicked() { CreateLobbyContent::o->SwitchTeamClicked(PlayerID); }

}  // namespace kib
