#include "tests/harness/set_up.hpp"

#include "catalogue/props.hpp"
#include "net/android_socket.hpp"
#include "net/connection.hpp"
#include "net/setting_keys.hpp"
#include "net/web_socket_mini_client.hpp"
#include "services/background.hpp"
#include "services/shared_services.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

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
  account->SetProperty("Coins", "120");
  account->SetProperty("Likes", "86");
  account->SetProperty("Country", "Slovakia");
  account->RefreshAchievements();
  account->RefreshMutedAndBlockedPlayers();
  return account;
}

}  // namespace

void StartServices(Harness& game) {
  if (Translator::o) return;
  game.platform.fakeWeb.Serve("fetchlanguage.php?language=EN", Translator::FallbackLanguageFile());
  AddBackground();
  AddSharedServices();
  game.MainCanvas();
  game.RunUntil([] { return Translator::Initialized; });
  Props::Load();
}

void SignIn(Harness& game) {
  StartServices(game);
  Connection::MyAccount = MakeAnn();
  Settings().SetString(SettingKey::kPlayerKey, Connection::MyAccount->Token);
  Settings().SetString("MyName", Connection::MyAccount->NickName);
  Settings().SetInt("MyAvatar", Connection::MyAccount->Avatar);

  Stage::Root().AddChild("AndroidSocket").Add<AndroidSocket>();
  Stage::Root().AddChild("WebSocketMiniClient").Add<WebSocketMiniClient>();
  auto& connection = Stage::Root().AddChild("Connection").Add<Connection>();
  game.RunFrames(1);
  WebSocketMiniClient::SocketConnect("wss://" + Config().gameHost);
  game.RunUntil([] { return WebSocketMiniClient::laststate_ == SocketState::Open; });
  connection.Authorized = connection.LoggedIn = connection.BeenConnected = true;
  game.ClearSent();
}

}  // namespace kib
