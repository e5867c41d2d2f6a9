/*
 * Brings the player into games: through matchmaking, the queue for a busy lobby, an invitation
 * code, watching, or a return to a running match. Each request goes out as a message, and its
 * On... handler reads the answer field by field, so the order of the reads is part of the
 * protocol. OngoingQueueData keeps the last queue request for as long as it stands, because
 * AfterLogin sends it again. IsMatchmaking and AwaitingReconnect tell late answers what the player
 * was doing. Entering a match ends in a change to the match scene, with the GameScene flags set
 * beforehand.
 */
#include "base/log.hpp"
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "lobby/matchmaking_screen.hpp"
#include "match/game_scene.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_notices.hpp"
#include "menu/process_deep_link_mngr.hpp"
#include "menu/queue_refusals.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "services/courtains.hpp"
#include "services/extensions.hpp"
#include "services/reason_texts.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "services/windows/loading_window.hpp"
#include "services/windows/main_menu_alert.hpp"

namespace kib {
namespace {

using namespace MenuNotices;

constexpr int kFewestSeats = 2;
constexpr float kDirectJoinSeconds = 1.5f;
constexpr float kMusicFadeSpeed = 0.3f;

constexpr ReasonText kDirectRefusals[] = {
    {"NotExists", "GAME_WITH_ID_DOESNT_EXIST"},
    {"AlreadyPlaying", "GAME_HAS_ALREADY_STARTED"},
    {"InGame", "CANT_QUEUE_ALREADY_PLAYING"},
};

constexpr ReasonText kWatchRefusals[] = {
    {"WatchDisabled", "WATCHERR_DISABLED"},     {"AlreadyPlaying", "ERR_ONGOING_MATCH"},
    {"ConnectedAsPlayer", "ERR_ONGOING_MATCH"}, {"GameDoesntExistAnymore", "CANT_QUEUE_DOESNT_EXIST"},
    {"NotPlaying", "CANT_QUEUE_DOESNT_EXIST"},  {"NotAtTheMoment", "WATCHERR_NOT_READY"},
};

/// Nothing when the game was opened without an invitation; empty for one that lacks its code.
std::optional<std::string> InvitationCode() {
  const std::string& page = Config().startLink;
  const std::string& link = ProcessDeepLinkMngr::deeplinkURL;
  // For "page?INV=abc&x=1" the part after the first equals sign is "abc&x", and cutting that at
  // the ampersand leaves "abc".
  if (RunsOn(PlatformKind::Browser) && Contains(page, "?INV=")) return Split(Split(page, '=')[1], '&').front();
  // Here the code is the last part of the path: "app/invite/abc&x=1" gives "abc&x=1" and then
  // "abc".
  if (RunsOn(PlatformKind::Android) && Contains(link, "/invite/")) return Split(Split(link, '/').back(), '&').front();
  return std::nullopt;
}

void GoToTable(bool watching) {
  GameScene::IsWatching = watching;
  // Both are cleared because this is a fresh entry; only ResumeGame sets Rejoining. The flags are
  // written before the scene change so that the match scene finds them in place.
  GameScene::WatchingInitialized = GameScene::Rejoining = false;
  SoundSystem::StopMusic(kMusicFadeSpeed);
  Courtains::ChangeScene(SceneIndex::kMatch);
}

void ResumeGame(const std::string& state) {
  // A lobby needs only a request to the server, while a running match also needs the scene change.
  // A state not listed here is ignored.
  if (state == "InLobby") {
    Connection::Send("RestoreGameConnectionLobby");
  } else if (state == "Playing") {
    Connection::ShowLoading(Translator::Get("JOINING_INPROGRESS", ""), true, kReplySeconds);
    GameScene::Rejoining = true;
    Courtains::ChangeScene(SceneIndex::kMatch);
  } else if (state == "Kicked") {
    Tell("TITLE_KICKED", Translator::Get("GOT_KICKED_CANT_JOIN_BACK"), "TITLE_OKAY");
  }
}

}  // namespace

// Raises a count that is too small: 0 and 1 become 2, while 5 stays 5.
void VokGame::SetQuickMatchSeats(int seats) { Props::MaxMMPlayers = std::max(seats, kFewestSeats); }

void VokGame::StartMatchmaking() {
  ExceptionReporter::Info("StartMatchmaking()");
  // Set before the server has agreed, so that an early start notice is not turned away by
  // OnMatchmakingAboutToStart. The timeout callback and a refusal both take it back.
  IsMatchmaking = true;
  Connection::ShowLoading(Translator::Get("JOINING_MM"), true, kReplySeconds, WhileAlive([this] {
                            IsMatchmaking = false;
                            AlertBad(Translator::Get("JOINING_MM_ERROR"));
                          }));
  Connection::Send("JoinMatchmaking");
}

void VokGame::StopMatchmaking() {
  ExceptionReporter::Info("StopMatchmaking()");
  GameScene::IsWatching = GameScene::IsTournament = IsMatchmaking = false;
  Connection::ShowLoading(Translator::Get("EXITING_MM"), true, kReplySeconds,
                          WhileAlive([] { AlertBad(Translator::Get("EXITING_MM_ERROR")); }));
  Connection::Send("LeaveGame", "0");
}

void VokGame::OnJoinMatchmaking(RJMMessage& message) {
  // Also for an acceptance that comes after the request has timed out.
  IsMatchmaking = message.GetAnotherBool();
  // The fields after the first depend on it: an acceptance carries the seats, the start flag and
  // the seconds, in that order, and a refusal carries only its reason.
  if (IsMatchmaking) {
    ExceptionReporter::Info("Joined");
    SetQuickMatchSeats(message.GetAnotherInt());
    MatchmakingScreen::about2Start = message.GetAnotherBool();
    MatchmakingScreen::about2StartSeconds = message.GetAnotherInt();
    mainMenu->MainToMatchmaking();
  } else {
    ExceptionReporter::Info("Wasn't joined");
    // Leaves the quick match screen only if it is open; on any other screen the player stays put
    // and just gets the error.
    if (mainMenu->content == MainMenu::kQuickMatch) mainMenu->MatchmakingToMain();
    TellError(Translator::Get("COULDNT_START_MM", message.GetAnotherString()));
  }
  Connection::HideLoading();
}

void VokGame::OnMatchmakingAboutToStart(RJMMessage&) {
  // The notice can arrive after the player has left matchmaking or while the panel is gone, and is
  // then dropped.
  if (!IsMatchmaking || !Extensions::IsOkay(mainMenu->MatchmakingPanel)) return;
  // The message brings no number of seconds, so the usual countdown is used.
  MatchmakingScreen::about2StartSeconds = MatchmakingScreen::kUsualCountdown;
  MatchmakingScreen::about2Start = true;
}

// Reads the two fields that follow the refusal reason, so the caller must have read exactly up to
// there. An empty uid means there is no lobby to queue for, and the box stays without the button.
void VokGame::OfferQueue(MessageBox& box, RJMMessage& message) {
  const std::string uid = message.GetAnotherString();
  const bool passworded = message.GetAnotherBool();
  if (uid.empty()) return;
  Log::Debug("The ROOMUID '{}'", uid);
  Button& button = box.AppendButton(Translator::Get("BTN_JOINQUEUE"), "#e0bb57");
  button.OnClick.Add(Bind(box, &MessageBox::Destroy));
  button.OnClick.Add(Bind(*this, &VokGame::JoinQueue, uid, passworded));
}

void VokGame::JoinQueue(const std::string& uid, bool passworded) {
  // Only the uid is known at this point, so it stands in for the lobby's name as well. Both are
  // set before the password is requested.
  Connection::instance->aboutJoinID = Connection::instance->aboutJoinName = uid;
  if (passworded) return RequestLobbyPassword(kQueuePassword, Translator::Get("BTN_JOIN"));
  QueueWithoutPassword(uid);
}

void VokGame::QueueWithoutPassword(const std::string& uid) {
  const std::string none = Extensions::ToBase64("0");
  // Create is given fields that are already encoded, which is why even the two "0" placeholders
  // pass through ToBase64. The message is kept, not just sent, so that AfterLogin can repeat it on
  // a new connection.
  OngoingQueueData = RJMMessage::Create("JoinQueue", {Extensions::ToBase64(uid), none, none});
  Connection::SocketMessage(*OngoingQueueData);
}

void VokGame::OnJoinQueue(RJMMessage& message) {
  const bool queued = message.GetAnotherBool();
  const std::string lobbyOrReason = message.GetAnotherString();
  ExceptionReporter::Info(queued ? "Joined" : "Didnt join");
  if (queued) {
    mainMenu->inQueueAlert->SetActive(true);
    mainMenu->inQueueAlert->ShowAlert(MainMenuAlert::kGoodNews, Translator::Get("IN_QUEUE_FOR_GAME", lobbyOrReason));
  } else {
    // A refused request must be forgotten, or the next login would send it again.
    OngoingQueueData.reset();
    TellError(Translator::Get("CANT_QUEUE_MESSAGE", ExplainReason(lobbyOrReason, kQueueRefusals)));
  }
}

void VokGame::StopQueue() {
  ExceptionReporter::Info("StopQueue()");
  // Forgetting the request keeps a later login from putting the player back into the queue.
  OngoingQueueData.reset();
  if (Node* waiting = Stage::Find("QueueLoading")) waiting->Destroy();
  mainMenu->inQueueAlert->SetActive(false);
  Connection::Send("StopQueue");
}

void VokGame::AutojoinCheck() {
  ExceptionReporter::Info("AutojoinCheck()");
  const std::optional<std::string> code = InvitationCode();
  // No invitation is the ordinary case and passes silently; an invitation with an empty code is
  // logged as an error.
  if (!code) return;
  if (code->empty()) return Log::Error("The invitation link has no lobby code");
  JoinDirectlyDelayed(*code);
}

void VokGame::JoinDirectlyDelayed(const std::string& directCode) {
  ExceptionReporter::Info("JoinDirectlyDelayed()");
  const Ref window = Connection::ShowLoading(Translator::Get("PLEASE_WAIT"), false);
  Extensions::RunWithDelay(*this, kDirectJoinSeconds, [window, directCode] {
    // The window may have gone during the 1.5 seconds, so the reference is checked before use.
    if (window) window->HideLoading();
    Connection::Send("JoinDirectly", directCode);
  });
}

void VokGame::OnJoinDirectly(RJMMessage& message) {
  // Any answer to a direct join, good or bad, drops the queue request.
  OngoingQueueData.reset();
  if (message.GetAnotherBool()) return;
  const std::string reason = message.GetAnotherString();
  ExceptionReporter::Info("Wasn't joined.");
  const std::string text = Translator::Get("JOIN_DIRECT_ERROR", ExplainReason(reason, kDirectRefusals));
  MessageBox& box = MessageBox::Show(":(", text, Translator::Get("BTN_WHATEVER"));
  // The lobby's uid and password flag are read only for this reason; with the others the box
  // simply reports the refusal.
  if (reason == "AlreadyPlaying") OfferQueue(box, message);
}

void VokGame::OnWatchRequest(RJMMessage& message) {
  const bool watching = message.GetAnotherBool();
  const std::string reason = message.GetAnotherString();
  // These two values are not used, but they have to be read to reach the UID behind them.
  message.GetAnotherBool();
  message.GetAnotherBool();
  GameScene::WatchingGameUID = message.GetAnotherString();

  Log::Debug("Watching game UID: {}", GameScene::WatchingGameUID);
  ExceptionReporter::Info(watching ? "Joined" : "Didn't join");
  if (watching) {
    GoToTable(true);
  } else {
    TellError(ExplainReason(reason, kWatchRefusals, "WATCHERR_OTHER"));
  }
  Connection::HideLoading();
}

void VokGame::OnBackToGame(RJMMessage&) { GoToTable(false); }

void VokGame::OnCheckGameAvaiability(RJMMessage& message) {
  const bool running = message.GetAnotherString() != "0";
  const std::string state = message.GetAnotherString();
  const bool quickMatch = message.GetAnotherBool();
  // Reads the flag and clears it in one step, so one click on reconnect yields at most one notice,
  // whichever way the answer goes.
  const bool asked = std::exchange(AwaitingReconnect, false);

  if (running) {
    ExceptionReporter::Info("My UID is not 0");
    ExceptionReporter::Info(fmt::format("State: {}, Is MM : {}", state, quickMatch ? "True" : "False"));
    return ResumeGame(state);
  }
  ExceptionReporter::Info("My UID is 0");
  // No game is running but the quick match screen is open, as after a lost connection, so the
  // search is started again.
  if (mainMenu->content == MainMenu::kQuickMatch) StartMatchmaking();
  if (asked) Tell("TITLE_COULDNT_JOIN", Translator::Get("CANT_RESTORE_GAME"), "TITLE_OKAY");
}

}  // namespace kib
