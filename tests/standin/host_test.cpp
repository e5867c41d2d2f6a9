/*
 * Runs the host inside the test process without a network: a guest's Send calls the host directly,
 * and whatever the host sends lands in the inbox of the guest with that connection number. The
 * helpers build on each other, from connecting through the handshake and login to the menu. Time
 * moves only through the test, so timeouts are exact.
 */
#include "tests/standin/host_test.hpp"

#include "base/event.hpp"
#include "base/guard.hpp"
#include "model/handshake.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {

Lines Guest::Take(std::string_view command) {
  const auto found = std::ranges::find(inbox, command, &RJMMessage::Command);
  if (found == inbox.end()) throw std::runtime_error(fmt::format("No \"{}\" came", command));
  // A message reads back with an empty last line.
  Lines arguments(found->lines.begin() + 1, found->lines.end() - 1);
  inbox.erase(found);
  return arguments;
}

bool Guest::Got(std::string_view command) const { return std::ranges::count(inbox, command, &RJMMessage::Command) > 0; }

LobbyGameStamp Guest::Lobby() {
  const Lines state = Ask("GetMyRoomState");
  LobbyGameStamp lobby;
  lobby.UpdateData(state.at(1));
  // The changed flag travels beside the serialized lobby, so it is filled in separately.
  lobby.CardPileChanged = state.at(2) == "1";
  return lobby;
}

HostTest::HostTest() {
  // Listens before the first start, so that errors while starting count too.
  ErrorRecorded().Add(*this, [](const std::exception& error) { ADD_FAILURE() << error.what(); });
  Restart();
}

void HostTest::Restart() {
  // The old host must be gone before the new one opens the same database. Guests from before still
  // point to the old one, so tests log in anew after a restart.
  standIn.reset();
  standIn = std::make_unique<StandIn>(
      Settings{.databasePath = folder / "accounts.sqlite",
               .shareDir = folder / "share",
               .socketAddress = "wss://localhost:1",
               .passPhrase = kPassPhrase,
               .adminPass = kAdminPass},
      Transport{
          .send = [this](ConnectionId to, const std::string& payload) { guests.at(to).inbox.emplace_back(payload); },
          .close = [this](ConnectionId connection) { guests.at(connection).closed = true; }});
}

void HostTest::Pass(double seconds) {
  constexpr double kStep = 0.25;
  // Small steps let timers fire in order. A remainder is rounded up: 0.3 seconds advance by 0.5.
  for (; seconds > 0; seconds -= kStep) {
    clock.Advance(Duration::FromSeconds(kStep));
    standIn->Advance(kStep);
  }
}

Guest& HostTest::Connect() {
  // The size before the insertion is the new guest's index, which is how the transport finds it.
  // The deque keeps earlier Guest references valid as it grows.
  Guest& guest = guests.emplace_back(Guest{.standIn = standIn.get(), .connection = guests.size()});
  standIn->Connect(guest.connection);
  return guest;
}

Guest& HostTest::Authorized() {
  Guest& guest = Connect();
  guest.Send("AuthorizeProcessAnswer", EncryptionHelper::Encrypt(guest.Take("AuthorizeRequest").at(0), kPassPhrase));
  EXPECT_EQ(guest.Take("AuthorizeProcess"), (Lines{"1", "73"}));
  return guest;
}

Guest& HostTest::Register(const std::string& name) {
  Guest& guest = Authorized();
  guest.Send("Register", name, 3, 870000, true);
  return EnterMenu(guest);
}

Guest& HostTest::Login(const std::string& key) { return EnterMenu(Knock(key)); }

Guest& HostTest::Knock(const std::string& key, const std::string& adminPass) {
  Guest& guest = Authorized();
  guest.Send("Login", key, false, adminPass, "Android", 870000, true, "MA==");
  return guest;
}

Guest& HostTest::EnterMenu(Guest& guest) {
  // The token in the account is the key for later logins. GetChatAndStats completes the login;
  // until then the host holds back account news.
  guest.account = VokAccount(guest.Take("Login").at(1));
  guest.key = guest.account.Token;
  guest.id = guest.account.PlayerID;
  guest.Send("GetChatAndStats");
  return guest;
}

int HostTest::Coins(const Guest& guest) { return standIn->Inside().accounts.Find(guest.id)->Coins(); }

void HostTest::SetProperty(const Guest& guest, const std::string& property, int value) {
  standIn->Inside().accounts.Find(guest.id)->Store(property, value);
}

}  // namespace kib::standin
