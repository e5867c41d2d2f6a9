/*
 * Applies the server's replies about the player's account: login, registration, coins, purchases,
 * renaming and bans. The handlers read a reply's fields one after another, so the order of the
 * reads is the order of the protocol. A successful login replaces `Connection::MyAccount`, which
 * the coin handlers then update, and stores name, avatar and key in the settings for the next
 * start. Balances pass through `StoreCoins`, or through `SetCoins` where the player bar has to
 * show them too.
 */
#include <algorithm>

#include "base/log.hpp"
#include "base/math.hpp"
#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "menu/main_menu.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/menu_notices.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "net/scene_index.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/courtains.hpp"
#include "services/translator.hpp"
#include "social/chat/menu_chat.hpp"
#include "social/qx_friend_list.hpp"

namespace kib {
namespace {

using namespace MenuNotices;

/// Without a stored name the next start makes a new profile, whose key replaces the player's.
void StoreName(const std::string& name) {
  if (!name.empty()) Settings().SetString("MyName", name);
}

/// A reply that was cut short must not cost the player their key.
void StoreProfile(const std::string& name, int avatar, const std::string& key) {
  // With one of the two missing, the other and the avatar are still stored, and the missing one
  // keeps its earlier value. With both missing the avatar is not touched either.
  if (name.empty() && key.empty()) return;
  StoreName(name);
  Settings().SetInt("MyAvatar", avatar);
  if (!key.empty()) Settings().SetString(SettingKey::kPlayerKey, key);
  Settings().Save();
}

// Sets the pair of moments that `CurrentServerTime` counts from. With a stamp of 12:00:00 read
// while the device shows 11:58:30, the device's 11:58:40 later yields 12:00:10.
void SetServerClock(std::string_view stamp) {
  VokGame::LoginTime = Moment::Now();
  try {
    VokGame::ServerTime = Moment::ParseStamp(stamp);
  } catch (const std::exception&) {
    Log::Debug("The server's clock is unreadable");
  }
}

// The sum is made in double, because two large ints would overflow: 2147483647 + 1 is exact there,
// and is narrowed only afterwards.
int AddCapped(int left, int right) { return TruncateToInt(static_cast<double>(left) + right); }

void TellOfBan(const std::string& text) { Tell("WW_BANNED_TITLE", text + ". " + Translator::Get("WW_BANNED_DISCORD")); }

}  // namespace

void VokGame::OnLogin(RJMMessage& message) {
  ExceptionReporter::Info("Step 1");
  // The exchange empties the reference as well, so the login reply after a reconnect finds no icon
  // to destroy.
  if (LoginLoadingIcon) std::exchange(LoginLoadingIcon, nullptr)->Destroy();
  ExceptionReporter::Info("Step 2");
  Connection::HideLoading();

  // Any state other than 1 is treated as a missing account, and no further field is read.
  if (message.GetAnotherInt() == 1) {
    AcceptLogin(message);
  } else {
    ExceptionReporter::Info("AccountDoesntExist");
    AccountDoesntExist();
  }
  Connection::instance->NeedChange = false;
  Connection::registerDatas.reset();
}

void VokGame::AcceptLogin(RJMMessage& message) {
  // All fields are read before any is used. Each read moves on to the next field, so a read that
  // is moved, added or left out shifts the meaning of those after it.
  const std::string accountText = message.GetAnotherString();
  const std::string statistics = message.GetAnotherString();
  const bool administrator = message.GetAnotherInt() == 1;
  const std::string runningGame = message.GetAnotherString();
  const bool adverts = message.GetAnotherBool();
  const std::string event = message.GetAnotherString();
  const int seats = message.GetAnotherInt();
  const std::string clock = message.GetAnotherString();
  const std::string restart = message.GetAnotherString();

  ExceptionReporter::Info("LoginState is 1");
  const bool onMainScreen = mainMenu->content == MainMenu::kMainScreen;
  // A reconnect normally leaves the player on the screen they were on. Only a login on the main
  // screen outside a reconnect, or an initial reconnect, shows the menu anew.
  if ((onMainScreen && !Connection::instance->Reconnecting) || Connection::IsInitialReconnecting) mainMenu->ShowMenu();

  AdoptAccount(accountText);
  Connection::AdsEnabled = adverts;
  ShowEventBanner(event);
  SetQuickMatchSeats(seats);
  SetServerClock(clock);
  ShowRestartNotice(restart);
  // As the host wrote them: the statistics asked for next come with their labels in the player's language.
  mainMenu->StatsText->SetText(statistics);
  Connection::IsAdmin = administrator;
  adminButton->SetActive(administrator);
  // Both an empty field and "0" mean that there is no running game to return to.
  if (!runningGame.empty() && runningGame != "0") ShowReconnectBar();

  ExceptionReporter::Info("Instance_OnOpenStarted");
  Instance_OnOpenStarted();
  Connection::instance->LoggedIn = true;
  // Earlier menu starts are forgotten, but the current one still counts: 5 becomes 1, and 0 stays
  // 0.
  LoadCount = std::min(LoadCount, 1);
}

void VokGame::AdoptAccount(std::string_view accountText) {
  // The account comes first, since the friend list and the stored profile below are filled from
  // its parsed fields. Its token is what gets stored as the player's key.
  const AccountPtr account = Connection::MyAccount = std::make_shared<VokAccount>(accountText);
  account->RefreshMutedAndBlockedPlayers();
  QXFriendList::BelongTo(account->PlayerID);
  StoreProfile(account->NickName, account->Avatar, account->Token);
  Log::Debug("Logged in as {}, level {}", account->NickName, account->LevelFromPoints);
}

void VokGame::ShowRestartNotice(std::string_view notice) {
  const std::vector<std::string> pieces = Split(notice, ';');
  // The notice is two pieces around a semicolon, the second in Base64, whose alphabet has no
  // semicolon. An empty notice has fewer pieces and so takes down one that is still showing.
  if (pieces.size() < 2) return Connection::HideRestartCanvas();
  Connection::ShowRestartCanvas(pieces[0], Extensions::FromBase64(pieces[1]));
}

void VokGame::OnRegister(RJMMessage& message) {
  const std::string name = message.GetAnotherString();
  const int avatar = message.GetAnotherInt();
  const std::string key = message.GetAnotherString();
  const bool nameReplaced = message.GetAnotherBool();

  StoreProfile(name, avatar, key);
  Connection::HideLoading();
  // The name stored above is the one in the reply, which need not be the one the player typed;
  // this flag decides whether they are told so.
  if (nameReplaced) {
    Tell("REGISTER_BAD_NAME_TITLE", Translator::Get("REGISTERED_W_BAD_NAME"), "BUTTON_ILL_BEHAVE");
  } else {
    MessageBox::Show("Okay.", Translator::Get("WELCOME_MESSAGE", name), Translator::Get("TITLE_OKAY"));
  }
  Connection::registerDatas.reset();
}

// The round trip ends when the answer reached the socket, not when the queue was next read, four times a second.
void VokGame::OnHi(RJMMessage&) {
  // An echo after 48.7 milliseconds gives 48. The lower bound covers a device clock that was set
  // back in between, which would make the difference negative.
  LastPing = std::max(0, TruncateToInt((Connection::LastHiArrival - PingTime).TotalMilliseconds()));
}

void VokGame::OnCheckAdminRights(RJMMessage& message) { Connection::IsAdmin = message.GetAnotherInt() == 1; }

void VokGame::StoreCoins(int coins) {
  if (Connection::MyAccount) Connection::MyAccount->SetProperty("Coins", std::to_string(coins));
}

void VokGame::SetCoins(int coins) {
  StoreCoins(coins);
  mainBar->CoinsText->SetText(std::to_string(coins));
}

void VokGame::OnCoinsUpdate(RJMMessage& message) { SetCoins(message.GetAnotherInt()); }

void VokGame::OnRefBonus(RJMMessage& message) {
  const std::string newcomer = message.GetAnotherString();
  const int bonus = message.GetAnotherInt();
  if (bonus == 0) return;

  MessageBox& box = Tell("GOT_BONUS_TITLE", Translator::Get("GOT_BONUS_BESSAGE", bonus, newcomer));
  box.YesButton->OnClick.Add(*this, [this, bonus] {
    ExceptionReporter::Info("Yes button clicked on RefBonus");
    // The sum starts from what the bar shows at the click, not when the box opened, so a balance
    // that arrived meanwhile is kept. With 120 in the bar and a bonus of 50 it becomes 170;
    // unreadable text counts as 0.
    SetCoins(AddCapped(TryParseInt(mainBar->CoinsText->Text()).value_or(0), bonus));
  });
}

void VokGame::OnAchClaim(RJMMessage& message) {
  const int achievement = message.GetAnotherInt();
  // Read only to step over it; the new balance is the field after it.
  message.GetAnotherInt();
  StoreCoins(message.GetAnotherInt());
  if (Node* button = Stage::Find(fmt::format("AchClaimBtn_{}", achievement))) button->Destroy();
}

void VokGame::OnBuyItemRequest(RJMMessage& message) {
  const bool bought = message.GetAnotherBool();
  // This field is not needed, but has to be read to reach the category.
  message.GetAnotherString();
  const std::string category = message.GetAnotherString();
  const int index = message.GetAnotherInt();
  const int coins = message.GetAnotherInt();
  if (!bought) return ExceptionReporter::Info("Didn't buy");

  Quietly("BuyItemRequest", [&] {
    // This one item sends the player through the reset scene, with the setting for a forced login
    // written before the change.
    if (category == "Mood" && index == 0) {
      Settings().SetInt(SettingKey::kForceLogin, 1);
      Courtains::ChangeScene(SceneIndex::kReset);
    }
    SetCoins(coins);
  });
}

void VokGame::OnGotRenamed(RJMMessage& message) {
  const std::string name = message.GetAnotherString();
  StoreName(name);
  MessageBox::Show("Server", Translator::Get("GOT_RENAMED_BY_SERVER", name), Translator::Get("TITLE_OKAY"));
}

void VokGame::OnGotBanned(RJMMessage& message) {
  const std::string kind = message.GetAnotherString();
  // The end of the ban comes as ticks. Without a readable one the player gets the undated text,
  // and no end is stored.
  const std::optional<Moment> end = Moment::TryParseTicks(message.GetAnotherString());

  const std::string endText = end ? end->Format(kDateAnd12HourTime) : "";
  TellOfBan(end ? Translator::Get("WW_GOT_BANNED", endText, kind) : Translator::Get("WW_GOT_BANNED_UNDATED", kind));
  // A chat ban closes only the chat and leaves the connection open. A full ban drops the socket,
  // and keeps the end in the settings as ticks.
  if (kind == "ChatBanned") {
    chatMenu->Banned(endText, true);
  } else if (kind == "Banned") {
    Connection::DestroySocket();
    if (end) Settings().SetString("Banned", std::to_string(end->Ticks()));
  }
}

void VokGame::OnIPBanned(RJMMessage& message) {
  const std::optional<std::int64_t> ticks = TryParseLong(message.GetAnotherString());
  if (!ticks || *ticks < 0) return TellOfBan(Translator::Get("WW_BANNED_UNDATED"));

  // Here the ticks are the time left, not a date as in `OnGotBanned`. One day, two hours, three
  // minutes and four seconds reads "01D02:03:04".
  const Duration left{*ticks};
  const std::string time =
      fmt::format("{:02}D{:02}:{:02}:{:02}", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
  TellOfBan(Translator::Get("WW_BANNED_MESSAGE", time));
}

void VokGame::OnEventStarted(RJMMessage& message) { ShowEventBanner(message.GetAnotherString()); }

void VokGame::ShowEventBanner(std::string_view event) {
  const std::vector<std::string> pieces = Split(event, ',');
  // Needs three pieces, the last a whole number of seconds: "a,b,90" passes on "a", "b" and 90.
  // Anything else leaves the menu's event as it is.
  if (pieces.size() < 3) return;
  if (const auto secondsLeft = TryParseInt(pieces[2]))
    mainMenu->SetMatchmakingEvent(pieces[0], pieces[1], *secondsLeft);
}

}  // namespace kib
