/*
 * Handles what happens in the player slots: their menus, team changes, chat bubbles, waving hands,
 * and the bot that joins a newcomer who has little company. Chat and waves arrive with a player
 * id, and the slot is looked up by it; a greeting in the chat goes on to the wave. Kicks, team
 * changes and bots are only requested from the server here, and nothing in the slots changes until
 * the lobby record does.
 */
#include <algorithm>

#include "base/log.hpp"
#include "base/random.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/picture.hpp"
#include "lobby/create_avatar_item.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/waving_hand.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/extensions.hpp"
#include "services/sound_system.hpp"
#include "services/teams.hpp"
#include "services/translator.hpp"
#include "social/qx_player_profile.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

constexpr float kNotifyVolume = 0.3f;
constexpr float kPitchPerSlot = 0.1f;
constexpr int kHandDrawIndex = 2;

// A newcomer who waits for company gets a bot; the more wins, the longer the wait may be.
constexpr int kNewcomerExperience = 500;
// The largest number of players, the newcomer included, at which the bot may still come.
constexpr std::size_t kLonelyLobby = 2;
// The wait in seconds is 10 plus a random part of up to 3 for each win: no wins give 10 exactly, 5
// wins give 10 to 25, and from 37 wins on (111, cut to 110) it is 10 to 120.
constexpr float kLeastBotWait = 10;
constexpr float kBotWaitPerWin = 3;
constexpr float kMostExtraBotWait = 110;

bool IsOpenLobby() { return Connection::MyLobby && !Connection::MyLobby->Passworded; }

// The comparison is exact, so these texts must stay the same as the phrases in ShowQuickChat, and
// a trailing space is enough to prevent a match.
bool IsGreeting(const std::string& phrase) { return phrase == "HI!" || phrase == "BYE!" || phrase == "HO HO HO!"; }

// An id alone is not enough: a slot without an account, or one that is a matchmaking block, seats
// nobody.
bool Seats(const CreateAvatarItem& slot, const std::string& playerId) {
  return slot.Account && slot.AccountPlayerID == playerId && !slot.IsMatchmakingBlock;
}

// Needs MyAccount. PlayerKickClicked comes here only after IsMe, which is false without an
// account.
void ShowQuickChat() {
  std::vector<std::string> phrases{"HI!",    "BYE!",   "WELCOME!",  "CAN I PLAY?!", "I'LL WIN!",
                                   "START!", "READY!", "LET'S GO!", "EASY WIN!"};
  if (CreateAvatarItem::HasWinterMood(*Connection::MyAccount)) {
    phrases.insert(phrases.end(), {"HO HO HO!", "MERRY XMAS!"});
  }
  QXDropDown::Show(
      Stage::Get("Canvas"), [](const std::string& phrase) { Connection::Send("GameChat", phrase); }, phrases);
}

void ShowBotMenu(const std::string& botId) {
  const std::string kick = Translator::Get("BTN_KICK");
  // The id and the caption are captured by value, because the choice comes after this function has
  // returned.
  const auto chosen = [botId, kick](const std::string& entry) {
    if (entry == kick) Connection::Send("Kick", botId);
  };
  QXDropDown::Show(Stage::Get("Canvas"), chosen, {Connection::ImMaster() ? kick : QXDropDown::kDisabled + kick});
}

}  // namespace

bool CreateLobbyContent::IsMe(const std::string& playerId) {
  return Connection::MyAccount && Connection::MyAccount->PlayerID == playerId;
}

// The order of the checks matters: the player's own slot comes first, then bots, and whoever
// remains is looked up as a player with a profile.
void CreateLobbyContent::PlayerKickClicked(int slot) {
  SoundSystem::PlayClickSound();
  const CreateAvatarItem& bar = *PlayerBars.at(slot);
  if (IsMe(bar.AccountPlayerID)) return ShowQuickChat();
  if (bar.AccountAvatar == kBotAvatar) return ShowBotMenu(bar.AccountPlayerID);
  Connection::RequestSimpleProfile(bar.AccountPlayerID);
  QXPlayerProfile::ProfileLoadOrigin = "Lobby";
}

void CreateLobbyContent::SwitchTeamClicked(int slot) {
  SoundSystem::PlayClickSound();
  const LobbyPtr lobby = Connection::MyLobby;
  if (!lobby || slot >= std::ssize(lobby->Players)) return;
  const VokAccount& player = *lobby->Players.at(slot);
  const int team = player.GetProperty("Team", 0);
  // Goes round the teams: with four of them, 0, 1, 2, 3 and then 0 again. A player without the
  // property counts as team 0, so the first press asks for team 1.
  Connection::Send("ChangeTeam", player.PlayerID, team < std::ssize(kTeams) - 1 ? team + 1 : 0);
}

void CreateLobbyContent::ReloadTeamPlay() {
  const LobbyPtr lobby = Connection::MyLobby;
  // A record without the key leaves the slots as they are, while one that has the rule switched
  // off hides every team panel in the loop below.
  if (!lobby || !lobby->Properties.Contains("TeamPlay")) return;
  for (int index = 0; index < kSlotCount; ++index) {
    if (!lobby->IsOn("TeamPlay") || index >= std::ssize(lobby->Players)) {
      PlayerBars[index]->ToggleSwitchTeamPanel(false);
      continue;
    }
    const VokAccount& player = *lobby->Players[index];
    if (!player.FindProperty("Team")) Log::Debug("HE DOESNT HAVE TEAM PROP");
    PlayerBars[index]->MoveToTeam(player.GetProperty("Team", 0));
  }
}

void CreateLobbyContent::AddBotClicked() { Connection::Send("LobbyAddBot", "0"); }

void CreateLobbyContent::CheckHelperBot(const LobbyGameStamp& lobby) {
  if (BotHelperChedked || !IsRunning() || !Connection::ImMaster()) return;
  if (lobby.Players.size() > kLonelyLobby || Connection::MyAccount->XP() >= kNewcomerExperience) return;
  // Set only once all the conditions hold, so a call that fails one of them leaves the check open
  // for a later call.
  BotHelperChedked = true;
  if (!BotHelperThread.IsRunning()) BotHelperThread = StartRoutine(AddHelperBotRoutine());
}

Routine CreateLobbyContent::AddHelperBotRoutine() {
  if (!IsOpenLobby()) co_return;
  const float extra = std::clamp(kBotWaitPerWin * Connection::MyAccount->Wins, 0.0f, kMostExtraBotWait);
  co_await Seconds(kLeastBotWait + Random::Shared().Float(0, extra));
  // Asked again after the wait, since the player may have left the lobby or set a password in the
  // meantime.
  if (IsOpenLobby()) Connection::Send("LobbyAddBot", "1");
}

void CreateLobbyContent::OnGameChat(const std::string& playerid, const std::string& message) {
  for (const auto& slot : PlayerBars) {
    if (!Seats(*slot, playerid)) continue;
    // The pitch tells the slots apart by ear: a slot whose PlayerID is 3 plays at 1.3 times the
    // normal pitch.
    SoundSystem::Play(NotifySound, kNotifyVolume, 1 + kPitchPerSlot * slot->PlayerID);
    slot->SayMessage(message);
    if (IsGreeting(message)) OnGameWave(playerid);
  }
}

void CreateLobbyContent::Introduce(const std::string& playerid) {
  if (IsMe(playerid) || std::ranges::count(introduceHistory, playerid) > 0) return;
  introduceHistory.push_back(playerid);
  // The space keeps the bubble from starting a wave of its own.
  OnGameChat(playerid, Translator::Get("CLC_HI_BUBBLE") + " ");
  OnGameWave(playerid);
}

void CreateLobbyContent::OnGameWave(const std::string& playerid) {
  Ref<CreateAvatarItem> slot;
  for (const auto& each : PlayerBars) {
    if (Seats(*each, playerid)) slot = each;
  }
  if (!slot || !slot->IsRunning()) return;
  // The old hand goes first, so that waves in quick succession never leave two hands on one
  // avatar.
  slot->DeleteWavingHand();
  // The avatar number is the index into the wave table; an avatar outside it has no hand to show.
  if (slot->AccountAvatar < 0 || slot->AccountAvatar >= std::ssize(Props::AvatarWaveData)) return;

  const AvatarWave& wave = Props::AvatarWaveData[slot->AccountAvatar];
  const Node& avatar = slot->AvatarContainer->GetNode();
  // The hand becomes a sibling of the avatar, so both positions are measured from the same parent
  // and the offset can simply be added.
  Node& hand = WaveHandPrefab.Instantiate(avatar.Parent());
  hand.SetLocalPosition(avatar.LocalPosition() + waveoffset);
  hand.SetSiblingIndex(kHandDrawIndex);
  slot->WavingHand = hand;
  hand.Get<WavingHand>().PaintAndShow(wave.OffsetX, Extensions::ToColor(wave.ShirtColor),
                                      Extensions::ToColor(wave.HandColor), *slot);
}

}  // namespace kib
