/*
 * Joins the socket client to the program's shared state: outgoing messages are serialized and
 * counted, incoming ones are decoded, parsed and then raised to listeners. `Start` makes one
 * instance the active one and subscribes it to the socket's events; `SocketMessage` drops messages
 * while there is none. The rest answers questions from the static state or, in `RecacheSessions`,
 * brings the seats into line with a given list.
 */
#include "net/connection.hpp"

#include <set>

#include "base/log.hpp"
#include "base/text.hpp"
#include "model/value_packs.hpp"
#include "net/web_socket_mini_client.hpp"

namespace kib {
namespace {

constexpr double kProfileRequestGapSeconds = 5;
constexpr double kWelcomeSeconds = 5;
constexpr std::size_t kShortestSeatText = 5;
constexpr int kSlotLine = 5;

double SecondsSince(Moment then) { return (Moment::Now() - then).TotalSeconds(); }

int SlotOf(const std::string& seatText) {
  const std::vector<std::string> lines = Split(Extensions::FromBase64(seatText), '\n');
  // `kSlotLine` counts from 0, so a seat text needs at least 6 lines.
  if (lines.size() <= kSlotLine) throw std::invalid_argument("A seat text ends before its slot");
  return TryParseInt(lines[kSlotLine]).value_or(0);
}

}  // namespace

AccountPtr VokAccount::Mine() { return Connection::MyAccount; }

void Connection::Start() {
  // Leaves before subscribing, or each payload would be received twice.
  if (instance) return Remove();
  instance = this;
  GetNode().KeepAcrossScenes();
  GetNode().SetName("Connection");
  WebSocketMiniClient::OnClientDisconnected.Add(*this, [this] { HandleLoss(); });
  WebSocketMiniClient::OnError.Add(*this, [this](const std::string& description) { HandleError(description); });
  WebSocketMiniClient::OnMessage.Add(*this, [this](const std::string& payload) { Receive(payload); });
}

void Connection::SelfDestroy() {
  instance = nullptr;
  GetNode().Destroy();
}

void Connection::DestroySocket() { WebSocketMiniClient::SocketDisconnect(); }

void Connection::SocketMessage(const RJMMessage& message) {
  if (!instance) return;
  LastSocketSendTime = Moment::Now();
  const std::string payload = message.Serialize();
  NetworkUsage_Sent += std::ssize(payload);
  WebSocketMiniClient::SocketSend(payload);
}

void Connection::Receive(const std::string& payload) {
  NetworkUsage_Received += std::ssize(payload);
  try {
    RJMMessage message(payload);
    RJMParseMessage(message);
    // `RJMParseMessage` gets the same message and can move its cursor, so it is reset for the
    // listeners.
    message.BackToTop();
    OnMessage.RaiseUnguarded({message});
  } catch (const std::exception& error) {
    Log::Debug("WebSocketMiniClient_OnMessage: {}", error.what());
  }
}

void Connection::ScreenChanged(const std::string& screen) {
  MyScreen = screen;
  Send("ScreenChanged", screen);
}

void Connection::RequestSimpleProfile(const std::string& profileId) {
  // One limit holds for all profiles, and a refused request does not extend it: of requests at 0,
  // 3 and 6 seconds, the first and the last are sent.
  if (SecondsSince(LastSimpleProfileRequestTime) < kProfileRequestGapSeconds) return;
  LastSimpleProfileRequestTime = Moment::Now();
  Send("ShowSimpleProfile", profileId);
}

bool Connection::IsWelcomed() { return SecondsSince(LastHiTime) < kWelcomeSeconds; }

int Connection::UnseenMessages() {
  if (!MyAccount || !Inbox) return 0;
  return static_cast<int>(std::ranges::count_if(*Inbox, [](const PrivateMessagePtr& message) {
    return message->SenderID != MyAccount->PlayerID && !message->IsSeen();
  }));
}

bool Connection::ImMaster() { return MyLobby && MyAccount && MyLobby->MasterPlayerID == MyAccount->PlayerID; }

void Connection::RecacheSessions(const std::vector<std::string>& sessions) {
  std::set<int> listed;
  for (const std::string& text : sessions) {
    // A skipped text lists no slot, so a seat that no other text names is removed at the end.
    if (text.size() < kShortestSeatText) continue;
    const int slot = SlotOf(text);
    listed.insert(slot);
    // A known seat is updated in place, so holders of its pointer see the change.
    if (const SeatPtr* known = PlayerSessions.Find(slot)) {
      (*known)->Deserialize(text);
    } else {
      const auto seat = std::make_shared<PlayerSession>();
      seat->Deserialize(text);
      PlayerSessions.Add(seat->Slot, seat);
    }
  }
  for (int slot = 0; slot < kMaxSeats; ++slot) {
    if (!listed.contains(slot)) PlayerSessions.Remove(slot);
  }
}

}  // namespace kib
