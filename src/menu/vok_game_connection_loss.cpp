/*
 * Handles a connection that fails, returns or never leads to a login, and the ways out of a match
 * or the game. A failed connection leads to a box whose retry button starts ReconnectDelayed; a
 * restored one leads to AfterReconnected, which asks the server whether a game is still running.
 * AwaitingReconnect records whether the player asked for that check. When no login happens in
 * time, ProfileReadyTimeout chooses between restarting through the reset scene and showing an
 * error, depending on LoadCount.
 */
#include "base/log.hpp"
#include "engine/scene/stage.hpp"
#include "match/game_scene.hpp"
#include "menu/main_menu.hpp"
#include "menu/start/reconnect_bar.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "net/scene_index.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/background.hpp"
#include "services/courtains.hpp"
#include "services/resource_cache.hpp"
#include "services/routine_owner.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "social/chat/menu_chat.hpp"

namespace kib {
namespace {

constexpr double kRetryDelaySeconds = 0.5;
constexpr double kResetDelaySeconds = 1;
constexpr double kProfileReadySeconds = 12;
constexpr int kWaitTimeoutSeconds = 5;
constexpr int kMostMenuStartsWithoutLogin = 3;

void OpenCommunityChat() { Connection::OpenPopUp(Config().CommunityChatInviteLink); }

void Quit() { ThisDevice().Quit(); }

void ResetAndLogIn() {
  Courtains::ChangeScene(SceneIndex::kReset);
  Settings().SetInt(SettingKey::kForceLogin, 1);
}

void Ask(const char* caption, const char* question, const char* yes, const char* no,
         std::function<void(bool)> onAnswer) {
  MessageBox::ShowSimpleQuestion(Translator::Get(caption), Translator::Get(question), Translator::Get(yes),
                                 Translator::Get(no), std::move(onAnswer));
}

}  // namespace

void VokGame::ConnectionProblem() {
  ExceptionReporter::Info("ConnectionProblem()");
  // Repeated failures share one box; a box that is already closing does not count, so a new
  // problem can still be shown.
  if (problemBox_ && !problemBox_->IsClosing()) return;
  MessageBox& box = MessageBox::Create();
  problemBox_ = box;
  Background::instance->ShowEndBackground();
  box.ShowMessage(":(", Translator::Get("SERVER_DOWN"), "DISCORD.", Translator::Get("BTN_QUIT"));
  // Clears the buttons' handlers after the message is set up, so that the ones added below are the
  // only ones left.
  box.RemoveListeners();
  // The invitation has to be opened before Quit, the second handler of the same button, ends the
  // program.
  box.YesButton->OnClick.Add(OpenCommunityChat);
  box.YesButton->OnClick.Add(Quit);
  box.NoButton->OnClick.Add(Quit);
  box.AppendButton(Translator::Get("BTN_TRYAGAIN"), "#B2B2B2").OnClick.Add(*this, [this] {
    problemBox_->Destroy();
    StartRoutine(ReconnectDelayed());
  });
}

Routine VokGame::ReconnectDelayed() {
  ExceptionReporter::Info("ReconnectDelayed()");
  co_await Seconds(kRetryDelaySeconds);
  Connection::instance->InitialConnect();
}

void VokGame::OnConnectionLost() { ExceptionReporter::Info("OnConnectionLost()"); }

void VokGame::AfterReconnected() {
  ExceptionReporter::Info("AfterReconnected()");
  // Clearing AwaitingReconnect makes this check a silent one: if no game is running,
  // OnCheckGameAvaiability shows no notice. IsMatchmaking can be cleared too, because that same
  // answer starts matchmaking anew when the quick match screen is open.
  AwaitingReconnect = IsMatchmaking = false;
  Connection::Send("CheckGameAvaiability");
  if (chatMenu->IsRunning()) {
    mainMenu->GetNode().SetScale(1);
    Background::instance->ShowMenuBackground();
  }
  if (mainMenu->content == MainMenu::kMainScreen) mainMenu->PhoneMain->SetActive(true);
  if (mainMenu->content == MainMenu::kOwnLobby) {
    Log::Debug("Im in CreateContent layout. Trying to reconnect to lobby.");
    Connection::Send("ReconnectToLobby");
  }
}

void VokGame::ShowReconnectBar() {
  // A bar that is already on the stage is reused, so repeated calls raise it instead of stacking
  // copies.
  const ReconnectBar* shown = Stage::Find<ReconnectBar>();
  Node& bar = shown ? shown->GetNode() : ResourceCache::Create("ReconnectBar", Stage::Get("Canvas"));
  bar.BringToFront();
}

void VokGame::HideReconnectBar() {
  if (const auto* bar = Stage::Find<ReconnectBar>()) bar->GetNode().Destroy();
}

void VokGame::ReconnectClicked() {
  // Marks the check as the player's own wish, so that OnCheckGameAvaiability says so when the game
  // cannot be restored. It must be set before the answer arrives.
  AwaitingReconnect = true;
  Connection::Send("CheckGameAvaiability");
}

void VokGame::CancelReconnectClicked() {
  ExceptionReporter::Info("CancelReconnectClicked()");
  Ask("TITLE_ABANDON_MATCH", "ABANDON_GAME_QUESTION", "BTN_YES", "BTN_NO", WhileAlive([this](bool abandon) {
        if (abandon) AbandonMatch();
      }));
}

void VokGame::AbandonMatch() {
  // The bar goes at once, without waiting for the server to confirm. The alert passed to the
  // loading window covers the case that no answer comes within five seconds.
  HideReconnectBar();
  Connection::ShowLoading(Translator::Get("ABANDONING_GAME_WAIT"), true, kWaitTimeoutSeconds,
                          WhileAlive([this] { mainMenu->ShowAlert(Translator::Get("ABANDONING_GAME_ERR")); }));
  GameScene::IsWatching = GameScene::IsTournament = false;
  Connection::Send("LeaveGame", "0");
}

void VokGame::QuitClicked() {
  ExceptionReporter::Info("QuitClicked()");
  // In a browser the click does nothing beyond the log entry.
  if (RunsOn(PlatformKind::Browser)) return;
  Ask("QUIT_GAME_TITLE", "QUIT_GAME_MESSAGE", "BTN_QUIT", "BTN_NO", [](bool quit) {
    if (quit) Quit();
  });
}

void VokGame::AccountDoesntExist() {
  ExceptionReporter::Info("AccountDoesntExist()");
  Ask("LOGIN_ERR_DOESNT_EXIST_TITLE", "LOGIN_ERR_DOESNT_EXIST", "BTN_CREATE_NEW_PROFILE", "BTN_QUIT",
      [](bool startAnew) {
        if (startAnew) {
          // Starting anew wipes every stored setting, not just the login. LoadCount returns to
          // zero as well, so that ProfileReadyTimeout grants the new profile its full number of
          // restarts.
          Settings().DeleteAll();
          LoadCount = 0;
        }
        ResetGame();
      });
}

void VokGame::ResetGame() {
  ExceptionReporter::Info("ResetGame()");
  // The method is static and has no menu object to run a routine on, so it adds a node of its own
  // under the stage root to carry ResetGame_.
  RoutineOwner(Stage::Root().AddChild("ResetGame")).Start(ResetGame_());
}

Routine VokGame::ResetGame_() {
  ExceptionReporter::Info("ResetGame_()");
  Connection::ShowLoading(Translator::Get("PLEASE_WAIT"), true, kWaitTimeoutSeconds);
  co_await Seconds(kResetDelaySeconds);
  // The old connection is taken down before the reset scene is requested; there may be none by
  // then, hence the check.
  if (Connection::instance) Connection::instance->SelfDestroy();
  Courtains::ChangeScene(SceneIndex::kReset);
}

Routine VokGame::ProfileReadyTimeout() {
  ExceptionReporter::Info("ProfileReadyTimeout()");
  co_await Seconds(kProfileReadySeconds);
  // Twelve seconds on, nothing is done if the login succeeded or if another message box is already
  // asking something of the player.
  if (Connection::instance->LoggedIn || MessageBox::Exists()) co_return;
  // With LoadCount at 0, 1 or 2 the game restarts and forces a login; from 3 on the player gets
  // the error box, which keeps the restarts from going on forever.
  if (LoadCount < kMostMenuStartsWithoutLogin) {
    ResetAndLogIn();
  } else {
    OnFailedToGetAccountReady();
  }
}

void VokGame::OnFailedToGetAccountReady() {
  ExceptionReporter::Info("OnFailedToGetAccountReady()");
  MessageBox& box = MessageBox::Create();
  box.RemoveListeners();
  Background::instance->ShowEndBackground();
  Button& retry = box.AppendButton(Translator::Get("BTN_TRYAGAIN"), "#212121");
  retry.OnClick.Add(ResetAndLogIn);
  retry.OnClick.Add(Bind(box, &MessageBox::Destroy));

  // The same box serves a failed registration and a failed login; only the title and the text
  // differ.
  const bool registering = Connection::OngoingRegister();
  box.ShowMessage(registering ? ":( (ERR_REG)" : ":( ( ERR_LOGIN)",
                  Translator::Get(registering ? "PMAKER_REGISTER_ERROR" : "EXD_DOWNLOAD_ERROR_MESSAGE"),
                  Translator::Get("BTN_JOIN_DISCORD"), Translator::Get("BTN_QUIT"));
  box.YesButton->OnClick.Add(OpenCommunityChat);
  box.NoButton->OnClick.Add(Quit);
}

}  // namespace kib
