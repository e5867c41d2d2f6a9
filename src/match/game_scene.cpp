/*
 * Brings the match scene up and takes it down, and holds the state that other code reaches through
 * `instance`. Start clears what the last match left in the statics, subscribes to the connection
 * and, where a game is to be resumed, asks for it. If an actor's name is stored in the settings,
 * the connection is destroyed and that actor is started instead. The hands, the colours and the
 * layout of the pile are refreshed from here whenever watching or the settings change.
 */
#include "match/game_scene.hpp"

#include "base/log.hpp"
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "match/game_actor.hpp"
#include "match/match_exit.hpp"
#include "match/results/winners_scene.hpp"
#include "match/seating/waiting_for_players_panel.hpp"
#include "match/table_backgrounds.hpp"
#include "match/turn_buttons.hpp"
#include "model/vok_account.hpp"
#include "net/exception_reporter.hpp"
#include "net/scene_index.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/courtains.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"
#include "services/texture_downloader.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/direction_arrow.hpp"
#include "table/overlays/game_console_window.hpp"
#include "table/overlays/in_game_chat_window.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "table/qx_card_pile.hpp"
#include "widgets/qx_button.hpp"

namespace kib {
namespace {

constexpr char kActorKey[] = "ActorPrefab";
constexpr float kMusicFadeSpeed = 0.3f;
constexpr float kFirstKeepAlive = 1;
constexpr float kKeepAliveInterval = 1.5f;
constexpr float kForcedLeaveDelay = 3;
constexpr float kPileDistance = 370.6f;
constexpr float kPileTilt = 25;

}  // namespace

bool PlayerSession::CoverCards() const {
  // All three conditions must hold for a cover. With `UncoveredRounds` at 2, another player's hand
  // lies open even for someone who is not watching.
  return !GameScene::HasStartedWatching && !GameScene::IsMySlot(Slot) && UncoveredRounds <= 0;
}

void GameScene::Start() {
  instance = this;
  // No seat matches -1, so IsMySlot is false for every real slot until one is assigned.
  Connection::MySessionSlot = -1;
  GameConsoleWindow::PreparedAndStarted = false;
  InGameChatWindow::ClearHistory();
  MatchInitialized = false;
  HasStartedWatching = false;
  WinnersScene::SessionStats.Clear();
  // Without a connection the scene stays bare: no subscription, no background and no keep-alive.
  if (!con) return;

  // Subscribing comes before the request below, so that its answer finds a listener.
  con->OnMessage.Add(*this, Bind(*this, &GameScene::Instance_OnMessage));
  // Each flag is read and changed in one step, so a request goes out once. On a rejoin the `||`
  // stops early and leaves `WatchingInitialized` as it was.
  if (std::exchange(Rejoining, false) || (IsWatching && !std::exchange(WatchingInitialized, true))) {
    Connection::Send("RestoreGameConnection");
  }
  if (Connection::MyLobby) LoadSceneBackground();
  SoundSystem::StopMusic(kMusicFadeSpeed);
  PaintColorButtons();
  SendMyScreen();
  UserRepositions();
  TextureDownloader::GetRemoteAudio(*this, "VokSounds/VokSoundsPack.mp3",
                                    [this](const ClipPtr& pack) { KibSoundPack = pack; });
  Every(kFirstKeepAlive, kKeepAliveInterval, [this] { AnnounceMyself(); });

  const std::string actor = Settings().GetString(kActorKey);
  if (actor.empty()) return;
  con->GetNode().Destroy();
  Log::Debug("Actor: {}", actor);
  // The key is used up here, so the next match does not start with the same actor.
  Settings().DeleteKey(kActorKey);
  StartActing(actor);
  // Makes up for the earlier call being skipped when there was no lobby; a background that already
  // exists is kept.
  LoadSceneBackground();
}

void GameScene::OnDestroyed() {
  if (con) con->OnMessage.Remove(*this);
  // Another scene may have put itself here already, and its entry must survive this one's end.
  if (instance == this) instance = nullptr;
  OnCardAboutToDestroy.Clear();
  OnCardCreated.Clear();
  OnCardPlaced.Clear();
}

void GameScene::SendMyScreen(const std::string& screenName) {
  const char* const usual = IsWatching ? "Watching" : "Game";
  Connection::ScreenChanged(screenName.empty() ? usual : screenName);
}

void GameScene::AnnounceMyself() {
  // Any recent send counts as a sign of life. A silence of 1.4 s is passed over and has grown to
  // 2.9 s by the next tick, so gaps stay around 3 s at most.
  if ((Moment::Now() - Connection::LastSocketSendTime).TotalSeconds() >= kKeepAliveInterval) Connection::Send("Hi");
}

void GameScene::StartWatching() {
  // In these kinds of match the hands keep their covers, and the flag stays unset.
  if (IsTournament || IsMatchmaking) return;
  HasStartedWatching = true;
  RecoverHands();
}

void GameScene::StopWatching() {
  HasStartedWatching = false;
  RecoverHands();
}

void GameScene::RecoverHands() {
  // A hand that fails ends the walk, but not what the caller does next.
  Guard([&] {
    for (const SeatPtr& seat : Connection::PlayerSessions.Values()) {
      if (!seat->Holder) continue;
      if (IsRuleOn("Flip")) Log::Debug("Its flip. refreshing content too");
      RecoverHand(*seat);
    }
  });
}

void GameScene::RecoverHand(const PlayerSession& seat) {
  if (!seat.Holder) return;
  // The covering rules are brought up to date before the cover itself is redrawn from them.
  seat.Holder->RefreshCoveringProperties(TurnProgress.FlipSide, true);
  seat.Holder->RefreshCardCovered();
  if (IsRuleOn("Flip")) seat.Holder->RefreshCardsContent();
}

void GameScene::StartLeaving() {
  if (IsLeaving) return;
  // Tournaments go straight to the menu, without the request or the delay, and `IsLeaving` stays
  // false.
  if (IsTournament) return MatchExit::ReturnToMenu();
  IsLeaving = true;
  MatchExit::ShowLeavingWindow();
  Connection::Send("LeaveGame", "0");
  StartRoutine(ForcedLeave());
}

Routine GameScene::ForcedLeave() {
  // The wait gives the server time to answer a leave request; after it the client goes by itself.
  co_await Seconds(kForcedLeaveDelay);
  MatchExit::LeaveRoom();
}

bool GameScene::LeaveIfWatchingAnotherGame() {
  if (!IsWatching || WatchingGameUID.empty()) return false;
  // A missing lobby counts as another game too. A result of true tells the caller that a scene
  // change has begun.
  if (Connection::MyLobby && Connection::MyLobby->UID == WatchingGameUID) return false;
  Log::Debug("Im watching another game");
  Settings().SetInt(SettingKey::kForceLogin, 1);
  Courtains::ForceChangeScene(SceneIndex::kReset);
  return true;
}

void GameScene::SettingsChanged() {
  Log::Debug("Settings changed.");
  PaintColorButtons();
  UserRepositions();
  DirectionArrow::DestroyAll();
  RefreshDirectionArrow();
  for (const Ref<QXCard>& card : allCards.Values()) {
    // Cards on the table keep their look. Each refresh has its own guard, so one failing card does
    // not stop the rest.
    if (card && card->actualState != QXCardState::OnTable) Guard([&] { card->RefreshMyContent(); });
  }
}

void GameScene::PaintColorButtons() {
  Guard([&] {
    const ShopItem* item = Props::FindItem(ShopCategory::kCardColors, Settings().GetInt("CardColors"));
    // An unknown choice falls back to item 0; if that is missing as well, the present colours
    // stay.
    if (!item) item = Props::FindItem(ShopCategory::kCardColors, 0);
    if (!item) return;
    const auto colors = Split(item->Data, ',');
    for (std::size_t index = 0; index < NormalCardColor.size(); ++index) {
      // The item must list at least four colours. With three, the fourth lookup fails after three
      // buttons have been painted, and the guard ends the loop there.
      NormalCardColor[index] = Color::Parse(colors.at(index)).value();
      QXButton& button = *TurnButtons->ColorButtons.at(index);
      button.AnimateAround(NormalCardColor[index]);
      button.ClickColor = NormalCardColor[index];
    }
  });
}

void GameScene::UserRepositions() {
  // A setting of 1 puts the pile at x = 370.6 with a tilt of 25; any other value mirrors both to
  // -370.6 and -25. The turn buttons go to the opposite end.
  const float side = Settings().GetInt("CardPileRight") == 1 ? 1 : -1;
  Node& pile = CardPileObject->GetNode();
  pile.SetLocalPosition({side * kPileDistance, pile.LocalPosition().y});
  pile.SetAngle(side * kPileTilt);
  TurnButtons->MoveToEnd(-side);
}

void GameScene::LoadSceneBackground() {
  if (sceneBackground) return;
  const std::string name = Connection::MyLobby ? Connection::MyLobby->Properties.GetOr("SceneBackground") : "";
  sceneBackground = ResourceCache::Create(TableBackgroundPath(name), *mainCanvas);
  sceneBackground->SendToBack();
}

void GameScene::BlockInput(int seconds) {
  // The latest call replaces the one before. A block of 5 s, followed a second later by one of 1
  // s, ends 2 s after the first call.
  InputBlockedTime = Time::Now();
  InputBlockDuration = static_cast<float>(seconds);
}

// The comparison is strict, so a duration of 0 lifts the block at once.
bool GameScene::IsInputBlocked() const { return Time::Now() - InputBlockedTime < InputBlockDuration; }

void GameScene::StartActing(const std::string& actorName) {
  // No first turn will be announced to take its cover off the table.
  if (WaitingPanel) WaitingPanel->GetNode().Destroy();
  // The actor is stored before OnStart runs, so IsActing already holds inside it.
  ActualGameActor = ResourceCache::Create<IGameActor>("Actors/" + actorName, *mainCanvas);
  ActualGameActor->OnStart();
}

Ref<QXPlayerBar> GameScene::BarAt(int slot) {
  const SeatPtr seat = SeatAt(slot);
  return seat ? seat->Bar : nullptr;
}

Ref<QXCardHolder> GameScene::HolderAt(int slot) {
  const SeatPtr seat = SeatAt(slot);
  return seat ? seat->Holder : nullptr;
}

bool GameScene::IsMyAccount(const PlayerSession& seat) {
  return Connection::MyAccount && seat.PlayerID == Connection::MyAccount->PlayerID;
}

bool GameScene::IsSilenced(int accountId) {
  const AccountPtr& me = Connection::MyAccount;
  // Without an account of one's own, nobody counts as silenced.
  return me && (me->IsPlayerBlocked(accountId) || me->IsPlayerMuted(accountId));
}

bool GameScene::IsRuleOn(std::string_view rule) { return Connection::MyLobby && Connection::MyLobby->IsOn(rule); }

}  // namespace kib
