/*
 * Brings the client to a known state for a test, by one of two ways. The short way builds the
 * services and a connection by hand and marks it as logged in. The long way starts the real client
 * and then either plays the host's replies to it or lets it register with running hosts. Ann's
 * account comes from one function, so the stored profile, the login reply and the live account
 * agree.
 */
#include "tests/harness/set_up.hpp"

#include <cctype>

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "match/game_scene.hpp"
#include "menu/vok_game.hpp"
#include "net/android_socket.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "net/setting_keys.hpp"
#include "net/web_socket_mini_client.hpp"
#include "services/background.hpp"
#include "services/shared_services.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

// Builds a fresh account at each call, so a test that changes one does not touch the next. The
// achievements and the muted players are refreshed last, once the properties are set.
AccountPtr MakeAnn() {
  auto account = std::make_shared<VokAccount>();
  account->Id = 1001;
  account->PlayerID = "ann-1001";
  account->NickName = "Ann";
  account->Token = "the key of Ann";
  account->Avatar = 1;
  account->Wins = 42;
  account->Losses = 37;
  account->LastOnlineTime = Moment::Now();
  account->Connected = true;
  account->SetProperty("XP", "1250");
  account->SetProperty("Tut", "1");
  account->SetProperty("Coins", "120");
  account->SetProperty("Likes", "86");
  account->SetProperty("Country", "Slovakia");
  account->RefreshAchievements();
  account->RefreshMutedAndBlockedPlayers();
  return account;
}

// Has to come before the client asks for its language, so both ways of starting call it first.
void ServeEnglish(Harness& game) {
  game.platform.fakeWeb.Serve("fetchlanguage.php?language=EN", Translator::FallbackLanguageFile());
}

}  // namespace

void StartServices(Harness& game) {
  // A second call finds the translator and leaves at once, so `SignIn` may follow `StartServices`.
  if (Translator::o) return;
  ServeEnglish(game);
  AddBackground();
  AddSharedServices();
  game.MainCanvas();
  game.RunUntil([] { return Translator::Initialized; });
  Props::Load();
}

void SpeakAnotherLanguage() {
  std::string table;
  for (const std::string& line : Split(Translator::FallbackLanguageFile(), '\n')) {
    // The key and its sign are copied unchanged, so lookups still find their entry. A line without
    // a sign is dropped.
    const std::size_t sign = line.find('=');
    if (sign == std::string::npos) continue;
    table += line.substr(0, sign + 1);
    bool inTag = false;
    for (const char letter : line.substr(sign + 1)) {
      // The closing ">" already counts as outside, but it is no letter and is not doubled:
      // "<b>Hi</b>" becomes "<b>HHii</b>".
      inTag = letter == '<' || (inTag && letter != '>');
      table += letter;
      // Every letter twice, outside rich-text tags: "Okay." reads "OOKKAAYY.", and no longer holds "OKAY.".
      if (!inTag && std::isalpha(static_cast<unsigned char>(letter))) table += letter;
    }
    table += '\n';
  }
  Translator::ParseLanguage(table);
}

void SignIn(Harness& game) {
  StartServices(game);
  Connection::MyAccount = MakeAnn();
  StoreProfile();

  Stage::Root().AddChild("AndroidSocket").Add<AndroidSocket>();
  Stage::Root().AddChild("WebSocketMiniClient").Add<WebSocketMiniClient>();
  auto& connection = Stage::Root().AddChild("Connection").Add<Connection>();
  game.RunFrames(1);
  WebSocketMiniClient::SocketConnect("wss://" + Config().gameHost);
  game.RunUntil([] { return WebSocketMiniClient::laststate_ == SocketState::Open; });
  // No handshake is played here, so the flags that it would have led to are set by hand, once the
  // socket is open.
  connection.Authorized = connection.LoggedIn = connection.BeenConnected = true;
  game.ClearSent();
}

void StartClient(Harness& game) {
  ServeEnglish(game);
  game.client.Start();
  game.RunUntil([] { return static_cast<bool>(VokGame::instance); });
  game.RunFrames(1);
}

void RegisterAnn(Harness& game) {
  StartClient(game);
  game.RunUntil([] { return VokGame::instance->profileEditor->IsActiveInScene(); });
  // Stands in for filling in the profile maker: the data and the wish to register are in place
  // before `ProfileCreated` acts on them.
  Connection::registerDatas = {PendingProfile::Kind::Register, "Ann", 1};
  Connection::instance->NeedRegister = true;
  VokGame::instance->ProfileCreated();
  game.RunUntil([] { return Connection::instance->LoggedIn; });
}

void PlayAgainstABot(Harness& game) {
  RegisterAnn(game);
  game.Press("OK");
  game.Run(2);
  VokGame::instance->Menu_CreateGame();
  game.Run(3);
  Connection::Send("LobbyAddBot");
  game.Run(1);
  // The bot was added a second earlier, so the lobby has had time to hear of it before the start
  // is requested.
  VokGame::instance->SendStartRequest(false);
  game.RunUntilScene(SceneIndex::kMatch, 30);
  game.RunUntil([] { return GameScene::MatchInitialized; }, 30);
}

void StoreProfile() {
  const AccountPtr ann = MakeAnn();
  Settings().SetString(SettingKey::kPlayerKey, ann->Token);
  Settings().SetString("MyName", ann->NickName);
  Settings().SetInt("MyAvatar", ann->Avatar);
}

void AnswerHandshake(Harness& game) {
  // The replies are held back until the socket is open. The challenge comes first, then the
  // verdict, which names the client's own version.
  game.RunUntil([] { return WebSocketMiniClient::State == SocketState::Open; });
  game.Receive("AuthorizeRequest", {"a challenge"});
  game.Receive("AuthorizeProcess", {true, Connection::KibVersion});
}

RJMMessage LoginReply() {
  return RJMMessage::Create("Login", {1, MakeAnn()->Serialize(false), "<b>128</b> PLAYERS PLAYED", 0, "0", false, "0",
                                      4, Moment::Now().Format(kTimeStamp), "0"});
}

void StartAtMenu(Harness& game, const RJMMessage& reply) {
  // Both the profile and "ForceLogin" are stored before the client starts, so they are there from
  // its first frame.
  StoreProfile();
  Settings().SetInt("ForceLogin", 1);
  StartClient(game);
  AnswerHandshake(game);
  game.Receive(reply);
  game.Run(1);
  game.ClearSent();
}

}  // namespace kib
