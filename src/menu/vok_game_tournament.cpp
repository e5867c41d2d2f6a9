/*
 * Reacts to the tournament messages that VokGame receives: they open the tournament screen,
 * announce and load a match, or pass records and betting changes to a screen that is already
 * there. The handlers share `TournamentLayout::last`, and those that only update the screen do
 * nothing while it is null. Fields come out of a message one after another, so the order of the
 * reads matters.
 */
#include "base/log.hpp"
#include "engine/scene/stage.hpp"
#include "lobby/tournament/tournament_layout.hpp"
#include "match/game_scene.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/exception_reporter.hpp"
#include "net/scene_index.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

constexpr double kSecondsBeforeNotice = 2;
constexpr double kNoticeSeconds = 3.5;

std::string StageName(std::string_view stage) {
  if (stage == "0") return Translator::Get("TOUR_1ST_STAGE");
  if (stage == "1") return Translator::Get("TOUR_2ND_STAGE");
  if (stage == "2") return Translator::Get("TOUR_3RD_STAGE");
  return "UNKNOWN STAGE";
}

}  // namespace

void VokGame::OnTournamentOpen(RJMMessage& message) {
  Log::Debug("Received: TournamentOpen");
  OnTournamentStarted(message);
}

void VokGame::OnTournamentStarted(RJMMessage& message) {
  // Both statics are filled before the canvas is shown or created, so whatever that step runs
  // already finds the new values.
  TournamentLayout::TournamentUID = message.GetAnotherString();
  TournamentLayout::Layout64 = message.GetAnotherString();
  mainMenu->LobbyToMainSilent();
  OpenTournamentCanvas();
}

void VokGame::OpenTournamentCanvas() {
  if (TournamentLayout::last) return TournamentLayout::last->Show();
  // As a child of the main canvas it covers the menu, and every window that opens later covers it.
  TournamentCanvasTemplate.Instantiate(Stage::Get("Canvas"));
}

void VokGame::OnTournamentGameStarted(RJMMessage& message) {
  ExceptionReporter::Info("NotifyAndStartTournamentGame");
  GameScene::IsTournament = true;
  NotifyAndStartTournamentGame(message.GetAnotherString());
}

void VokGame::NotifyAndStartTournamentGame(const std::string& stage) {
  StartRoutine(NotifyAndStartTournamentGame_(stage));
}

// Takes `stage` by value because the coroutine outlives the call that started it; a reference to
// the caller's temporary string would dangle after the first wait.
Routine VokGame::NotifyAndStartTournamentGame_(std::string stage) {
  ExceptionReporter::Info("NotifyAndStartTournamentGame_()");
  co_await Seconds(kSecondsBeforeNotice);
  // Looked up only after the wait, since the screen may open or close meanwhile. Without a running
  // screen the notice is dropped, but the match still loads, 2 + 3.5 = 5.5 seconds after the
  // start.
  if (const auto screen = TournamentLayout::last; screen && screen->IsRunning()) {
    screen->ShowFullScreenNotify(Translator::Get("TOUR_ABOUT_TO_START"), Translator::Get("TOUR_MATCH_IS_READY"),
                                 StageName(stage), true);
  }
  co_await Seconds(kNoticeSeconds);
  LoadLevel(SceneIndex::kMatch);
}

void VokGame::OnTournamentSerializedDataReceived(RJMMessage& message) {
  if (!TournamentLayout::last) return;
  ExceptionReporter::Info("UpdateBarRecordsFromBase64.");
  // Read into locals first, because C++ leaves the evaluation order of call arguments open.
  const std::string records = message.GetAnotherString();
  const int stage = message.GetAnotherInt();
  const bool finished = message.GetAnotherBool();
  const bool ongoingMatch = message.GetAnotherBool();
  TournamentLayout::last->UpdateBarRecordsFromBase64(records, stage, finished, ongoingMatch);
}

void VokGame::OnTournamentBettingStart(RJMMessage&) {
  if (TournamentLayout::last) TournamentLayout::last->ShowBettingLayout();
}

void VokGame::OnTournamentBettingStop(RJMMessage&) {
  if (TournamentLayout::last) TournamentLayout::last->HideBettingLayout();
}

void VokGame::OnTournamentBetAccepted(RJMMessage& message) {
  if (TournamentLayout::last) TournamentLayout::last->OnBetConfirmed(message.GetAnotherInt());
}

}  // namespace kib
