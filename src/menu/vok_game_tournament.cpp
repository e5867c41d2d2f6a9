#include "base/log.hpp"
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

void VokGame::OnTournamentStarted(RJMMessage&) {
  // TODO(TournamentLayout): TournamentLayout::TournamentUID = text line 1; TournamentLayout::Layout64 = text line 2.
  mainMenu->LobbyToMainSilent();
  OpenTournamentCanvas();
}

void VokGame::OpenTournamentCanvas() {
  // TODO(TournamentLayout): last->Show(), or without one TournamentCanvasTemplate.Instantiate(Stage::Root()).
}

void VokGame::OnTournamentGameStarted(RJMMessage& message) {
  ExceptionReporter::Info("NotifyAndStartTournamentGame");
  GameScene::IsTournament = true;
  NotifyAndStartTournamentGame(message.GetAnotherString());
}

void VokGame::NotifyAndStartTournamentGame(const std::string& stage) {
  StartRoutine(NotifyAndStartTournamentGame_(stage));
}

Routine VokGame::NotifyAndStartTournamentGame_(std::string stage) {
  ExceptionReporter::Info("NotifyAndStartTournamentGame_()");
  co_await Seconds(kSecondsBeforeNotice);
  [[maybe_unused]] const std::string lines[] = {Translator::Get("TOUR_ABOUT_TO_START"),
                                                Translator::Get("TOUR_MATCH_IS_READY"), StageName(stage)};
  // TODO(TournamentLayout): when last is active in the scene, ShowFullScreenNotify(the three lines, spinner on).
  co_await Seconds(kNoticeSeconds);
  LoadLevel(SceneIndex::kMatch);
}

void VokGame::OnTournamentSerializedDataReceived(RJMMessage&) {
  // TODO(TournamentLayout): with last: Info("UpdateBarRecordsFromBase64."), then that call(text, int, flag, flag).
}

void VokGame::OnTournamentBettingStart(RJMMessage&) {
  // TODO(TournamentLayout): when last exists, last->ShowBettingLayout().
}

void VokGame::OnTournamentBettingStop(RJMMessage&) {
  // TODO(TournamentLayout): when last exists, last->HideBettingLayout().
}

void VokGame::OnTournamentBetAccepted(RJMMessage&) {
  // TODO(TournamentLayout): when last exists, last->OnBetConfirmed(message.GetAnotherInt()).
}

}  // namespace kib
