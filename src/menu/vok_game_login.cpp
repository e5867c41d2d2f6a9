/*
 * Connects the menu to the server and sets it up once the player is logged in. PrepareConnection
 * registers the handlers and then connects; Instance_OnOpen clears away the waiting screens, and
 * Instance_OnOpenStarted leads to AfterLogin, which fills the menu and catches up on pending work.
 * That work includes a return to the lobby, a kept queue request and a finished tutorial. Flags in
 * the settings and BackToLobby make sure that such one-time steps are not repeated at the next
 * login.
 */
#include <stdexcept>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "menu/main_menu.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/qx_main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/background.hpp"
#include "services/logger.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "shop/media/external_downloader.hpp"
#include "social/chat/menu_chat.hpp"

namespace kib {
namespace {

constexpr int kShortestAdminPass = 5;
// The limit is inclusive: with 199 points the chat lock is still turned on, with 200 it is not.
constexpr int kMostExperienceOfNewcomer = 199;

void LogInAsAdministrator() {
  const std::string pass = Settings().GetString(SettingKey::kAdminPass);
  if (Length(pass) >= kShortestAdminPass) Connection::Send("Chat", "/login " + pass, "0", pass);
}

void ReportFinishedTutorial() {
  if (Settings().GetInt("TutFinished") != 1) return;
  // The key is deleted before the report goes out, so a later login does not report the tutorial
  // again.
  Settings().DeleteKey("TutFinished");
  Connection::Send("FinishedTut");
  Connection::MyAccount->SetProperty("Tut", "1");
}

void AskWinnerForRating() {
  // The question needs at least two wins and a LoadCount of at least two.
  if (Settings().GetInt("HasWinRated") != 0 || Connection::MyAccount->Wins <= 1 || VokGame::LoadCount <= 1) return;
  // Noted before the request is made, so the player is asked once, whatever the answer.
  Settings().SetInt("HasWinRated", 1);
  Connection::RequestPhoneRate(false);
}

}  // namespace

void VokGame::ProfileCreated() {
  ExceptionReporter::Info("ProfileCreated()");
  profileEditor->SetActive(false);
  PrepareConnection();
}

void VokGame::PrepareConnection() {
  ExceptionReporter::Info("PrepareConnection()");
  loadingLogo->SetActive(true);
  // The handlers have to be in place before connecting, or the opening of the connection could
  // pass unnoticed.
  PrepareEvents();
  Connection::instance->InitialConnect();
}

void VokGame::PrepareEvents() {
  // Removing the old handlers first lets this run repeatedly on one connection without any event
  // being handled twice.
  DeleteEvents();
  Connection& connection = *Connection::instance;
  connection.OnOpen.Add(*this, [this] { Instance_OnOpen(); });
  connection.OnClose.Add(*this, [this] { Instance_OnClose(); });
  connection.OnMessage.Add(*this, [this](const Connection::MessageArgs& args) { Instance_OnMessage(args.Message); });
}

void VokGame::DeleteEvents() {
  if (!Connection::instance) return;
  Connection::instance->OnOpen.Remove(*this);
  Connection::instance->OnClose.Remove(*this);
  Connection::instance->OnMessage.Remove(*this);
}

void VokGame::Instance_OnOpen() {
  ExceptionReporter::Info("Instance_OnOpen()");
  // A connection that came after all gives the lie to the server-down box.
  if (problemBox_) problemBox_->Destroy();
  Background::instance->ShowMenuBackground();
  // The logo's presence marks the first opening. Once it is destroyed, later openings leave the
  // menu as it is and do not run AfterStart here.
  if (Node* connecting = Stage::Find("LoadingLogo")) {
    connecting->Destroy();
    mainMenu->AfterStart();
  }
  Logger::Log("OnOpen");
}

void VokGame::Instance_OnClose() { Logger::Log("Instance_OnClose"); }

void VokGame::Instance_OnOpenStarted() {
  ExceptionReporter::Info("Instance_OnOpenStarted()");
  Connection::Send("GetChatAndStats");
  Connection::instance->ReupdateCountry();
  AfterLogin();
}

void VokGame::AfterLogin() {
  ExceptionReporter::Info("AfterLogin()");
  // Several steps further down use the account without checking it, so its absence is stopped
  // here, before the menu is half set up.
  if (!Connection::MyAccount) throw std::logic_error("The menu is logged in without an account");
  TranslateLayoutAfterLogin();
  if (MobileAdsObject) MobileAdsObject->SetActive(true);
  ExternalDownloader::ReportResults();
  Connection::Send("LoadMessages");
  mainBar->SetActive(true);
  mainBar->PaintAndShow();
  mainMenu->MainMenuButtons->GenerateButtons(QXMainMenu::MainTitles());
  SoundSystem::PlayNextMenuMusic();
  mainMenu->CheckForStoreRate();
  if (BackToLobby) ReturnToLobby();
  CalculateUnseenItems();
  if (ExternalDownloader::instance) ExternalDownloader::instance->DeleteMainIndicator();
  LoadCurrentPoll();
  // A player who was queueing when the connection broke is put back in line by sending the kept
  // request again.
  if (OngoingQueueData) Connection::SocketMessage(*OngoingQueueData);
  LogInAsAdministrator();
  ReportFinishedTutorial();
  AskWinnerForRating();
  if (Connection::MyAccount->XP() <= kMostExperienceOfNewcomer) chatMenu->TurnOnTempLock();
}

void VokGame::ReturnToLobby() {
  // Cleared first, so that the next login opens the ordinary menu.
  BackToLobby = false;
  Connection::instance->InRoom = true;
  MainMenu::ForceLoadStats = true;
  mainMenu->SetActive(true);
  // The menu is started before it moves on to the lobby screen; the title and close button set
  // afterwards belong to that screen.
  mainMenu->AfterStart();
  mainMenu->MainToLobby();
  mainMenu->TitleCloseBtn->SetActive(true);
  mainMenu->SetLogoDesc(Translator::Get("TITLE_NEW_GAME"));
  mainMenu->PhoneMode();
  Background::instance->ShowMenuBackground();
  Connection::Send("GetChatAndStats");
}

void VokGame::TranslateLayoutAfterLogin() { mainMenu->SetLogoDesc(Translator::Get("ORRIMEL")); }

void VokGame::Instance_OnJoin() {
  ExceptionReporter::Info("Instance_OnJoin()");
  Connection::HideLoading();
  mainMenu->SetLogoDesc(Translator::Get("TITLE_NEW_GAME"));
  mainMenu->TitleCloseBtn->SetActive(true);
  // The move to the lobby screen is made from the lobby browser only; any other screen keeps its
  // place.
  if (mainMenu->content == MainMenu::kLobbyBrowser) mainMenu->LobbiesToLobby();
}

}  // namespace kib
