/*
 * Runs the tournament screen: it fades in behind a black overlay, builds the bracket from
 * Layout64, then asks the host for fresh data at intervals. CreateLayoutFromBase64 lays out
 * stages, groups and places as empty bars, and UpdateBarRecordsFromBase64 later finds each bar by
 * its position and hands it its record. The bracket must be built first, since a record with no
 * matching bar is not drawn. Leaving warns of the coins at stake, tells the host and destroys the
 * screen.
 */
#include "lobby/tournament/tournament_layout.hpp"

#include <algorithm>

#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "lobby/tournament/tournament_player_bar.hpp"
#include "match/game_scene.hpp"
#include "match/match_exit.hpp"
#include "menu/vok_game.hpp"
#include "model/tournament_hierarchy.hpp"
#include "model/tournament_player_bar_record.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "services/windows/window_origin.hpp"

namespace kib {
namespace {

constexpr float kPollSeconds = 2;
constexpr float kCourtainsSpeed = 2.5f;
constexpr float kSecondsInTheDark = 1;
constexpr int kLeavingTimeout = 5;

}  // namespace

void TournamentLayout::Start() { Show(); }

void TournamentLayout::Show() {
  OpenTime = Time::Now();
  // Polling waits until CheckLayoutHierarchy sets HierarchyLoaded again, and the bet can be
  // changed once more.
  HierarchyLoaded = BetConfirmed = false;
  SetActive(true);
  RestartRoutine(HideShowRoutine, StartHideShowAnimation(true, 0));
  Connection::ScreenChanged("Tournament");
}

void TournamentLayout::Step() {
  const float now = Time::Now();
  // No request goes out in the first kPollSeconds after opening, even though CheckLayoutHierarchy
  // makes one due at once.
  if (HierarchyLoaded && now > nextUpdateTime && now - OpenTime > kPollSeconds) {
    nextUpdateTime = now + kPollSeconds;
    Connection::Send("GetTournamentSerializedData", TournamentUID);
  }
  StepBettingTime();
}

Routine TournamentLayout::StartHideShowAnimation(bool show, float delay) {
  if (delay > 0) co_await Seconds(delay);
  FakeCourtains->SetActive(true);
  FakeCourtains->SetAlpha(0);
  if (show) {
    Background->SetActive(false);
    DynamicGroups->SetActive(false);
  }
  co_await FadeCourtains(1);

  // The parts are switched while the overlay is opaque, so the swap itself is not seen.
  for (const Ref<Node>& part : {TournamentInfoPanel, Background, DynamicGroups}) part->SetActive(show);
  HideFullScreenNotify();
  if (!show) co_await Seconds(kSecondsInTheDark);
  co_await FadeCourtains(0);

  if (show) CheckLayoutHierarchy();
  FakeCourtains->SetActive(false);
  // Comes last because hiding deactivates the very screen that this routine works on.
  SetActive(show);
}

Routine TournamentLayout::FadeCourtains(float target) {
  // The loop ends on exact equality, so MoveAtSpeed has to land on the target and not step past
  // it.
  while (FakeCourtains->Alpha() != target) {
    FakeCourtains->SetAlpha(MoveAtSpeed(FakeCourtains->Alpha(), target, kCourtainsSpeed));
    co_await NextFrame();
  }
}

void TournamentLayout::CheckLayoutHierarchy() {
  // SerializedHierarchy starts as nullopt, which differs from any string, so the first check
  // builds the bracket; later ones rebuild it when the text has changed. The bar list is cleared
  // along with the nodes it refers to.
  if (SerializedHierarchy != Layout64) {
    DynamicGroupsTransform->DestroyChildren();
    tournamentBars.clear();
    CreateLayoutFromBase64(Layout64);
    SerializedHierarchy = Layout64;
  }
  HierarchyLoaded = true;
  BigLoading->SetActive(false);
  nextUpdateTime = Time::Now();
}

void TournamentLayout::CreateLayoutFromBase64(std::string_view text) {
  TournamentHierarchy hierarchy(text);
  TourIDValueText->SetText(hierarchy.TournamentUID);
  if (std::ssize(hierarchy.Stages) > kMostStages) hierarchy.Stages.resize(kMostStages);

  for (const TournamentStage& stage : hierarchy.Stages) {
    Node& column = StageTemplate.Instantiate(*DynamicGroupsTransform);
    column.SetName(Translator::Get("TOUR_STAGE", stage.StageIndex));
    int nextPlace = 0;
    for (const TournamentStageGroup& group : hierarchy.StageGroups) {
      if (group.StageIndex != stage.StageIndex) continue;
      if (column.ChildCount() == kMostPerStage) break;
      // Cuts a group to the places the stage has left: with 60 taken, a group of 8 gets 4.
      // nextPlace cannot pass kMostPerStage, which keeps the upper bound from going below zero.
      const int places = std::clamp(group.PlayerSlots, 0, kMostPerStage - nextPlace);
      AddGroup(column, stage, nextPlace, places);
      nextPlace += places;
    }
  }
}

void TournamentLayout::AddGroup(Node& column, const TournamentStage& stage, int firstPlace, int places) {
  Node& box = StageGroupTemplate.Instantiate(column).Child("Places");
  for (int place = 0; place < places; ++place) {
    // With 4 slots per room and 8 places, the separator stands between the fourth and fifth bars.
    if (place == stage.PlayerSlotsPerRoom) SeparatorTemplate.Instantiate(box);
    auto& bar = PlayerBarTemplate.Instantiate<TournamentPlayerBar>(box);
    bar.layout = this;
    bar.StageIndex = stage.StageIndex;
    // Counts through the whole stage, not the group: the second bar of a group that starts at
    // place 4 gets 5, and in stage 1 its position is "1x5".
    bar.ChildIndex = firstPlace + place;
    bar.ShowAsBanner({}, std::nullopt, true);
    tournamentBars.emplace_back(bar);
  }
}

TournamentPlayerBar* TournamentLayout::GetBarFromPosition(std::string_view position) const {
  const auto bar = std::ranges::find(tournamentBars, position, [](const auto& each) { return each->BlockPosition(); });
  return bar == tournamentBars.end() ? nullptr : bar->Get();
}

void TournamentLayout::UpdateBarRecordsFromBase64(std::string_view text, int actualStage, bool finished,
                                                  bool ongoingMatch) {
  std::vector<std::string> items;
  Extensions::FromBase64(items, text);
  for (const std::string& item : items) {
    const TournamentPlayerBarRecord record(item);
    if (auto* bar = GetBarFromPosition(record.BlockPosition)) bar->UpdateState(record);
    TakeHostsBet(record);
  }
  IsFinished = finished;
  ChangeBackgroundIndex(actualStage);
  RefreshLeaveButtonLayout();
  ReconnectButton->SetActive(ongoingMatch && VokGame::LoadedLevel() == SceneIndex::kMenu);
}

void TournamentLayout::TakeHostsBet(const TournamentPlayerBarRecord& record) {
  // A screen made after a match has no bet of its own: the host's word is what the coins are lost by. While the
  // player is still choosing, the clicks lead.
  const bool isMine = Connection::MyAccount && record.PlayerID == Connection::MyAccount->PlayerID;
  if (isMine && record.BetValue > 0 && !BettingGroup->IsActive()) actualBet = record.BetValue;
}

void TournamentLayout::ChangeBackgroundIndex(int index) {
  // The new index is kept even when it has no colours, in which case the old gradient stays.
  if (std::exchange(ActualBackgroundGradient, index) == index) return;
  if (index < 0 || index >= std::ssize(BackgroundGradients1)) return;
  BackgroundGradient->EditStyle().gradient = Gradient::Of({BackgroundGradients1[index], BackgroundGradients2[index]});
}

void TournamentLayout::RefreshLeaveButtonLayout() {
  LeaveButtonCaption->SetText(Translator::Get("TITLE_ABANDON_MATCH"));
  if (IsFinished) {
    LeaveButtonDescription->SetText(Translator::Get("TOUR_SHORT_ABANDON_TOMAINMENU"));
  } else if (actualBet <= 0) {
    LeaveButtonDescription->SetText(Translator::Get("TOUR_SHORT_ABANDON"));
  } else {
    LeaveButtonDescription->SetText(Translator::Get("TOUR_SHORT_ABANDON_LOSECOINS", actualBet));
  }
}

void TournamentLayout::LeaveClicked() {
  const std::string caption = Translator::Get(IsFinished ? "TITLE_ABANDON_MATCH" : "TOUR_NOT_FINISHED");
  std::string message = Translator::Get("TOUR_EXIT_MESSAGE");
  if (!IsFinished) {
    // Without a bet the caption, which here is the TOUR_NOT_FINISHED text, doubles as the warning.
    const std::string warning = actualBet <= 0 ? caption : Translator::Get("TOUR_EXIT_ULLLOSE_COINS", actualBet);
    message += " <color=#DF5A70>" + warning + "</color>";
  }
  MessageBox::ShowSimpleQuestion(caption, message, Translator::Get("BTN_YES"), Translator::Get("BTN_NO"),
                                 WhileAlive([this](bool leave) {
                                   if (leave) Abandon();
                                 }));
}

void TournamentLayout::Abandon() {
  Connection::Send("TournamentAbandon");
  // From a match the game scene does the leaving; from the menu the flags, the reconnect bar and
  // the LeaveGame message are dealt with here.
  if (VokGame::LoadedLevel() == SceneIndex::kMatch) {
    GameScene::instance->StartLeaving();
  } else if (VokGame::LoadedLevel() == SceneIndex::kMenu) {
    VokGame::instance->HideReconnectBar();
    MatchExit::ShowLeavingWindow(kLeavingTimeout);
    GameScene::IsWatching = GameScene::IsTournament = false;
    Connection::Send("LeaveGame", "0");
    Connection::ScreenChanged("Menu");
  }
  GetNode().Destroy();
}

void TournamentLayout::ReconnectClicked() {
  if (!FullScreenNotification->IsActive() && VokGame::instance) VokGame::instance->ReconnectClicked();
}

Node* LastTournamentNode() { return TournamentLayout::last ? &TournamentLayout::last->GetNode() : nullptr; }

}  // namespace kib
