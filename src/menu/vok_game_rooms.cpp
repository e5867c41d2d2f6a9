/*
 * Carries a player from asking for a room to entering, being refused or leaving it, and collects
 * the room lists. The answers update the shared Connection state, mainly MyLobby and InRoom, and
 * then move the main menu to the fitting screen or change to the match scene. Answers to create
 * and join begin with a success flag and a reason, which are both read before branching so that
 * the fields after them stay in step. Screen changes depend on mainMenu->content, so a late answer
 * doesn't repeat a move already made.
 */
#include <algorithm>

#include "lobby/create_lobby_content.hpp"
#include "match/game_scene.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_notices.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "services/player_text.hpp"
#include "services/reason_texts.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

using namespace MenuNotices;

// ExplainReason is also given "ERR_CREATING_GAME", for reasons that have no entry here.
constexpr ReasonText kCreateRefusals[] = {{"AlreadyPlaying", "ERR_ONGOING_MATCH"}};

// Pairs the server's word for a refusal with the translation keys for its title and text. An empty
// color leaves the text unmarked.
struct JoinRefusal {
  std::string_view word;
  std::string_view caption;
  std::string_view text;
  std::string_view color = {};
};

constexpr JoinRefusal kJoinRefusals[] = {
    {"AlreadyPlaying", "TITLE_ERROR", "ERR_ONGOING_MATCH"},
    {"WrongPassword", "TITLE_ERROR", "CANT_QUEUE_BAD_PASS"},
    {"AnyTimeLocked", "TITLE_ROUND_ALREADY_STARTED", "CANT_QUEUE_ANYTIME_DISABLED"},
    {"Kicked", "TITLE_KICKED", "KICKED_BY_LEADER"},
    {"Full", "LOBBY_FULL_TITLE", "LOBBY_FULL_MESSAGE"},
    {"Dead", "LOBBY_INACTIVE_TITLE", "LOBBY_INACTIVE_MESSAGE", "#F2B16D"},
};

// An existing lobby object is updated in place, so other holders of the same pointer see the new
// data. The returned reference is good only while that object lives, so don't keep it past a
// change of MyLobby.
LobbyGameStamp& UpdateMyLobby(std::string_view lobbyText) {
  if (!Connection::MyLobby) Connection::MyLobby = std::make_shared<LobbyGameStamp>();
  Connection::MyLobby->UpdateData(lobbyText);
  return *Connection::MyLobby;
}

// Players holds pointers, and the search compares the PlayerID behind each one. A master who isn't
// in the list gives "UNNAMED".
std::string MasterName(const LobbyGameStamp& lobby) {
  const auto master = std::ranges::find(lobby.Players, lobby.MasterPlayerID, &VokAccount::PlayerID);
  return master == lobby.Players.end() ? "UNNAMED" : NameAsTyped((*master)->NickName);
}

}  // namespace

// Asks at most twice. If the first request times out, its callback closes the loading window and
// sends a second one, whose timeout runs giveUp: an alert and the way back to the main screen. The
// callbacks may run long after this method has returned, so they are wrapped in WhileAlive because
// they capture this.
void VokGame::Menu_CreateGame() {
  ExceptionReporter::Info("Menu_CreateGame()");
  const auto giveUp = WhileAlive([this] {
    AlertBad(Translator::Get("ERR_CREATING_GAME_SHORT"));
    mainMenu->LobbyToMain();
  });
  RequestRoom(WhileAlive([this, giveUp] {
    Connection::HideLoading();
    RequestRoom(giveUp);
  }));
}

void VokGame::RequestRoom(Action onTimeout) {
  Connection::ShowLoading(Translator::Get("BTN_CREATE_GAME_IN_PROGRESS"), true, kReplySeconds, std::move(onTimeout));
  Connection::Send("CreateRoom");
}

void VokGame::OnCreateRoom(RJMMessage& message) {
  const bool created = message.GetAnotherString() == "1";
  const std::string reason = message.GetAnotherString();
  if (created) {
    ExceptionReporter::Info("Room Created");
    mainMenu->TitleCloseBtn->SetActive(true);
    AlertGood(Translator::Get("NEW_ROOM_CREATED"));
    Connection::DidYouKnowMessage("WelcomeToLobby", Translator::Get("DUK_WelcomeToLobby_Title") + "!",
                                  Translator::Get("DUK_WelcomeToLobby_Message"));
    return;
  }

  ExceptionReporter::Info("Wasn't Created");
  // Left open, the loading window would time out and ask again.
  Connection::HideLoading();
  MessageBox::ShowSimpleQuestion(Translator::Get("TITLE_ERROR"),
                                 ExplainReason(reason, kCreateRefusals, "ERR_CREATING_GAME"), std::nullopt,
                                 Translator::Get("BTN_WHATEVER"), WhileAlive([this](bool) {
                                   if (IsPhone()) mainMenu->PhoneMain->SetActive(true);
                                   LeaveLobbyScreen();
                                   Connection::HideLoading();
                                 }));
}

void VokGame::OnJoinRoom(RJMMessage& message) {
  // Comes before the matchmaking check, so the waiting queue message is dropped even when the rest
  // of the answer is ignored.
  OngoingQueueData.reset();
  if (IsMatchmaking) return;

  const bool joined = message.GetAnotherString() == "1";
  const std::string reason = message.GetAnotherString();
  if (joined) {
    // The lobby text is the third field, after the flag and the reason. The reason has to be read
    // even though a successful join doesn't use it.
    EnterRoom(message.GetAnotherString());
  } else {
    RefuseRoom(reason, message);
  }
  Connection::HideLoading();
}

void VokGame::EnterRoom(std::string_view lobbyText) {
  ExceptionReporter::Info("Joined");
  HideReconnectBar();
  mainMenu->SetLogoDesc(Translator::Get("TITLE_NEW_GAME"));
  const LobbyGameStamp& lobby = UpdateMyLobby(lobbyText);
  // A lobby with one player, such as a room just created, gives no alert; from two players on, the
  // alert names the master.
  if (lobby.Players.size() > 1) AlertGood(Translator::Get("JOIN_SUCCESS_MESSAGE", MasterName(lobby)));

  if (lobby.State == "InLobby") {
    // The browser and the other screens have different transitions to the lobby. If the lobby is
    // already shown, none is run.
    if (mainMenu->content == MainMenu::kLobbyBrowser) {
      mainMenu->LobbiesToLobby();
    } else if (mainMenu->content != MainMenu::kOwnLobby) {
      mainMenu->MainToLobby();
    }
    mainMenu->TitleCloseBtn->SetActive(true);
    mainMenu->SetLogoDesc(Translator::Get("TITLE_NEW_GAME"));
  } else if (lobby.State == "Playing" || lobby.State == "Ended" || lobby.State == "ReserveSlots") {
    // Set before the scene change so that the match scene can find it. TakeOver clears it when the
    // menu starts again.
    GameScene::Rejoining = true;
    Courtains::ChangeScene(SceneIndex::kMatch);
  }
}

void VokGame::RefuseRoom(const std::string& reason, RJMMessage& message) {
  ExceptionReporter::Info("Didnt join");
  // "Dead" has a color, so its text is wrapped as <color=#F2B16D>...</color>, while "Full" is
  // shown plain. "InProgress" is left out of the table because it also offers the queue, which
  // needs the message itself. A word known to neither place is put into a general error text.
  const auto* known = std::ranges::find(kJoinRefusals, reason, &JoinRefusal::word);
  if (known != std::end(kJoinRefusals)) {
    const std::string text = Translator::Get(known->text);
    Tell(known->caption, known->color.empty() ? text : fmt::format("<color={}>{}</color>", known->color, text));
  } else if (reason == "InProgress") {
    const std::string text = Translator::Get("ROUND_IN_PROGRESS_TRY_AGAIN_LATER");
    OfferQueue(MessageBox::Show("Whops", text, Translator::Get("BTN_WHATEVER")), message);
  } else {
    TellError(Translator::Get("LOBBY_ERROR_WHILE_JOINING", reason));
  }
}

void VokGame::OnGetMyRoomState(RJMMessage& message) {
  // Read and dropped, to get to the lobby text in the second field.
  message.GetAnotherString();
  LobbyGameStamp& lobby = UpdateMyLobby(message.GetAnotherString());
  lobby.CardPileChanged = message.GetAnotherBool();
  // The stored lobby is updated either way; just the redraw needs the player to be in a room.
  if (!Connection::instance->InRoom) return;
  ExceptionReporter::Info("In Room ReloadMyLobbyLayout");
  mainMenu->CreateContent->ReloadMyLobbyLayout();
}

void VokGame::OnPlayerJoined(RJMMessage& message) {
  ExceptionReporter::Info("RJM_PlayerJoined");
  // Set for whoever joined, the player included, and cleared again by OnLeaveRequest.
  // OnGetMyRoomState relies on it.
  Connection::instance->InRoom = true;
  RJM_PlayerJoined(VokAccount(message.GetAnotherString()));
}

void VokGame::RJM_PlayerJoined(const VokAccount& player) {
  ExceptionReporter::Info("RJM_PlayerJoined()");
  // The player's own arrival is reported too and must not raise an alert. Without a known account,
  // a joiner counts as someone else.
  const bool isMe = Connection::MyAccount && Connection::MyAccount->PlayerID == player.PlayerID;
  if (!IsMatchmaking && !isMe) AlertGood(Translator::Get("PLAYER_JOINED_YOUR_GAME", NameAsTyped(player.NickName)));
}

void VokGame::OnPlayerLeft(RJMMessage& message) {
  ExceptionReporter::Info("PlayerLeft");
  RJM_PlayerLeft(VokAccount(message.GetAnotherString()));
}

void VokGame::RJM_PlayerLeft(const VokAccount&) { ExceptionReporter::Info("RJM_PlayerLeft()"); }

void VokGame::OnLeaveRequest(RJMMessage&) {
  Connection::instance->InRoom = false;
  HideReconnectBar();
  Connection::HideLoading();
  LeaveLobbyScreen();
}

void VokGame::OnGotKicked(RJMMessage&) {
  Tell("TITLE_KICKED", Translator::Get("KICKED_BY_LEADER"), "TITLE_OKAY");
  LeaveLobbyScreen();
}

void VokGame::OnReconnectToLobby(RJMMessage& message) {
  // A true answer changes nothing here; false means there is no lobby to return to, so the main
  // screen is shown.
  if (!message.GetAnotherBool()) mainMenu->LobbyToMain();
}

// Can be called from any screen, since it moves only if the own lobby is showing. Several answers
// for the same departure therefore cause one transition.
void VokGame::LeaveLobbyScreen() {
  if (mainMenu->content == MainMenu::kOwnLobby) mainMenu->LobbyToMain();
}

void VokGame::OnGetRoomList(RJMMessage& message) {
  const bool any = ReadRoomList(message, [](const std::string& text) {
    auto lobby = std::make_shared<LobbyGameStamp>();
    // Filled before it is added, so a lobby whose text makes UpdateData throw never enters the
    // list.
    lobby->UpdateData(text);
    Connection::LobbyList.push_back(std::move(lobby));
  });
  ExceptionReporter::Info(any ? "RoomCount has items  (2)" : "RoomCount 0 (2)");
}

void VokGame::OnGetRoomListMini(RJMMessage& message) {
  // The answer to an earlier request may have come just before.
  Connection::LobbyListMini.clear();
  // Keeps the entries as raw text, unlike the full list, which turns each one into a
  // LobbyGameStamp.
  const bool any = ReadRoomList(message, [](const std::string& text) { Connection::LobbyListMini.push_back(text); });
  ExceptionReporter::Info(any ? "RoomCount has items" : "roomcount 0");
}

// Stops at the announced count or at the end of the message, whichever comes first: a count of 5
// with three fields left reads three. Empty entries are skipped but still use up a place in the
// count. The result tells whether the server announced rooms, not whether any were added.
bool VokGame::ReadRoomList(RJMMessage& message, FunctionRef<void(const std::string&)> add) {
  const int count = message.GetAnotherInt();
  if (count < 1) AlertBad(Translator::Get("LOBBIES_NOBODYSPLAYING"));
  for (int index = 0; index < count && message.HasAnother(); ++index) {
    const std::string text = message.GetAnotherString();
    if (!text.empty()) Guard([&] { add(text); });
  }
  // Set for an empty list as well, because the answer has arrived even if it holds no rooms.
  mainMenu->roomsDownloaded = true;
  return count > 0;
}

}  // namespace kib
