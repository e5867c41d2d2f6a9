/*
 * Routes the game host's messages by command and handles those about the account, the achievements
 * and the server itself. `RJMParseMessage` finds the handler in a table, and the handler reads its
 * values off the message's cursor in the order they were sent. Results go into the account and
 * `GlobalStats`, or out through `LinkEvents` to whoever shows them.
 */
#include "base/log.hpp"
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "model/value_packs.hpp"
#include "net/android_socket.hpp"
#include "net/command_table.hpp"
#include "net/connection.hpp"
#include "net/link_events.hpp"
#include "net/scene_index.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

// Turns a message that needs an account, but comes without one, into an error instead of a null
// access.
VokAccount& OwnAccount() {
  if (!Connection::MyAccount) throw std::runtime_error("No account is logged in");
  return *Connection::MyAccount;
}

}  // namespace

void Connection::RJMParseMessage(RJMMessage& message) {
  // The table is static, so it is built at the first message and shared by all later ones.
  static const CommandTable<Connection> kHandlers{
      {"AuthorizeRequest", &Connection::OnAuthorizeRequest},
      {"AuthorizeProcess", &Connection::OnAuthorizeProcess},
      {"Login", &Connection::OnLoginReply},
      {"Hi", &Connection::OnHi},
      {"PropertyChanged", &Connection::OnPropertyChanged},
      {"AchLoad", &Connection::OnAchLoad},
      {"AchievementUnlocked", &Connection::OnAchievementUnlocked},
      {"XPProgress", &Connection::OnXPProgress},
      {"ServerMessage", &Connection::OnServerMessage},
      {"PrivateMessageSent", &Connection::OnPrivateMessageSent},
      {"WritePrivateMessage", &Connection::OnWritePrivateMessage},
      {"PrivateMessageReceived", &Connection::OnPrivateMessageReceived},
      {"YourPrivateMessageSeen", &Connection::OnYourPrivateMessageSeen},
      {"SendFriendRequest", &Connection::OnSendFriendRequest},
      {"FriendRequestReceived", &Connection::OnFriendRequestReceived},
      {"GotInvited", &Connection::OnGotInvited},
  };
  kHandlers.Dispatch(*this, message);
}

// The two times differ by the wait in the socket's queue. The arrival time leaves that wait out,
// so a slow frame does not lengthen the measured round trip.
void Connection::OnHi(RJMMessage&) {
  LastHiTime = Moment::Now();
  LastHiArrival = AndroidSocket::ArrivalOfMessage();
}

void Connection::OnPropertyChanged(RJMMessage& message) {
  const std::string name = message.GetAnotherString();
  const std::string value = message.GetAnotherString();
  Log::Debug("My property got changed. ({}={})", name, value);
  OwnAccount().SetProperty(name, value);
}

// The account is fetched first, so without one the error comes before `GlobalStats` is touched.
// The achievements are refreshed only after the new properties are in.
void Connection::OnAchLoad(RJMMessage& message) {
  VokAccount& account = OwnAccount();
  Extensions::FromBase64(account.Properties, message.GetAnotherString());
  Extensions::FromBase64(GlobalStats, message.GetAnotherString());
  account.RefreshAchievements();
  for (Achievement& achievement : Props::Achievements) {
    // The count for index 7 is read from "GlobalAch_7"; -1 marks an achievement that the stats do
    // not mention.
    achievement.PlayersUnlocked = ParseInt(GlobalStats.GetOr(fmt::format("GlobalAch_{}", achievement.Index), "-1"));
  }
  if (Stage::LoadedScene() == SceneIndex::kMenu) LinkEvents::AchievementsLoadedInMenu.Raise();
}

void Connection::OnAchievementUnlocked(RJMMessage& message) {
  LinkEvents::AchievementUnlocked.Raise(message.GetAnotherInt());
}

void Connection::OnXPProgress(RJMMessage& message) {
  // Each read moves the cursor, and C++ leaves the order in which call arguments are evaluated
  // open. Separate statements keep the values from being swapped.
  const int before = message.GetAnotherInt();
  const int after = message.GetAnotherInt();
  const bool doubled = message.GetAnotherBool();
  LinkEvents::ExperienceGained.Raise(before, after, doubled);
}

void Connection::OnServerMessage(RJMMessage& message) {
  const std::string text = message.GetAnotherString();
  if (!text.starts_with("SERVERRESTART")) {
    LinkEvents::NoticeGiven.Raise(
        {Translator::Get("SERVERMSG_CAPTION"), Notice::Highlighted(Translator::Get("SERVERMSG_MESSAGE", text))});
    return;
  }
  // A restart text has the form "SERVERRESTART;5;" followed by the description in Base64, which
  // contains no semicolon and so cannot upset the split. With fewer than three pieces the message
  // is dropped.
  const std::vector<std::string> pieces = Split(text, ';');
  if (pieces.size() >= 3) ShowRestartCanvas(pieces[1], Extensions::FromBase64(pieces[2]));
}

void Connection::ShowRestartCanvas(const std::string& minutesLeft, const std::string& description) {
  // The minutes stay text, so exactly "1" selects the singular title.
  const std::string title = Translator::Get(minutesLeft == "1" ? "RESTART_ONEMIN" : "RESTART_MOREMIN", minutesLeft);
  LinkEvents::RestartAnnounced.Raise(ToUpper(title), description);
}

void Connection::HideRestartCanvas() { LinkEvents::RestartCalledOff.Raise(); }

}  // namespace kib
