/*
 * Keeps the inbox in step with the game host, and turns its replies about messages, friends and
 * invitations into notices and events. The inbox handlers read their message but change nothing
 * while `Inbox` is absent. `FindInInbox` ties them together: it keeps a message from being added
 * twice on receipt and finds the one that was seen.
 */
#include <algorithm>

#include "base/log.hpp"
#include "model/friend_request_data.hpp"
#include "net/connection.hpp"
#include "net/link_events.hpp"
#include "services/player_text.hpp"
#include "services/reason_texts.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

// These tables pair the reasons that the host sends with the keys of their translations.
constexpr ReasonText kMessageRefusals[] = {{"TooFast", "PM_TOOFAST"}, {"LowLevel", "PM_LOWLEVEL"}};

constexpr ReasonText kFriendRefusals[] = {{"DoesntExist", "FRIENDADDERR_NOEXIST"},
                                          {"Offline", "FRIENDADDERR_OFFLINE"},
                                          {"ItsYou", "FRIENDADDERR_YOURSELF"},
                                          {"Cooldown", "FRIENDADDERR_TOOFAST"}};

// A text equal to the reason means that no explanation was found, and it stays plain. "TooFast"
// becomes the text of "PM_TOOFAST" in colour.
std::string ExplainMessageRefusal(const std::string& reason) {
  const std::string text = ExplainReason(reason, kMessageRefusals);
  return text == reason ? text : "<color=#eb346b>" + text + "</color>";
}

// `Inbox` must hold a value, so callers test it first. The entries must not be null either, which
// is why undecodable messages are turned away before they are added. The result is null for an
// unknown id, and the inbox keeps ownership.
PrivateMessage* FindInInbox(int id) {
  const auto found = std::ranges::find(*Connection::Inbox, id, &PrivateMessage::Id);
  return found == Connection::Inbox->end() ? nullptr : found->get();
}

}  // namespace

void Connection::OnPrivateMessageSent(RJMMessage& message) {
  const PrivateMessagePtr sent = PrivateMessage::FromBase64(message.GetAnotherString());
  if (!sent || !Inbox) return;
  Inbox->push_back(sent);
  LinkEvents::PrivateMessageSent.Raise();
}

// Success needs no notice here; the message itself enters the inbox through
// `OnPrivateMessageSent`.
void Connection::OnWritePrivateMessage(RJMMessage& message) {
  const bool sent = message.GetAnotherBool();
  const std::string reason = message.GetAnotherString();
  if (sent) return;
  LinkEvents::NoticeGiven.Raise(
      {Translator::Get("TITLE_ERROR"), Translator::Get("PM_ERRORSENDING", ExplainMessageRefusal(reason))});
}

void Connection::OnPrivateMessageReceived(RJMMessage& message) {
  const PrivateMessagePtr received = PrivateMessage::FromBase64(message.GetAnotherString());
  // If message 12 is delivered twice, the second delivery finds the first by its id and neither
  // adds nor raises anything.
  if (!received || !Inbox || FindInInbox(received->Id)) return;
  Inbox->insert(Inbox->begin(), received);
  LinkEvents::PrivateMessageReceived.Raise();
}

void Connection::OnYourPrivateMessageSeen(RJMMessage& message) {
  const int id = message.GetAnotherInt();
  if (!Inbox) return;
  // The time is this device's clock at the arrival of the news, as the message carries only the
  // id. An unknown id changes nothing.
  if (PrivateMessage* seen = FindInInbox(id)) seen->SeenTime = Moment::Now();
  Log::Debug("My Message ID {} was just openned", id);
}

// The first flag decides what follows it: the new friend's id and nickname on success, or else a
// reason and the friend limit.
void Connection::OnSendFriendRequest(RJMMessage& message) {
  if (message.GetAnotherBool()) {
    const std::string playerId = message.GetAnotherString();
    const std::string nickname = message.GetAnotherString();
    LinkEvents::NoticeGiven.Raise(
        {Translator::Get("FRIENDADDED_CAPTION") + "!", Translator::Get("FRIENDADDED_MESSAGE", NameAsTyped(nickname))});
    LinkEvents::FriendAdded.Raise(playerId);
    return;
  }
  const std::string reason = message.GetAnotherString();
  const int friendLimit = message.GetAnotherInt();
  // "Full" is kept out of the table because its text takes the limit as an argument.
  const std::string explanation =
      reason == "Full" ? Translator::Get("FRIENDADDERR_FULL", friendLimit) : ExplainReason(reason, kFriendRefusals);
  LinkEvents::NoticeGiven.Raise(
      {Translator::Get("FRIENDADDERR_CAPTION"), Translator::Get("FRIENDADDERR_UNKNOWNMESSAGE", explanation)});
}

// The fields are filled one by one, in the order the host sent them, because each read moves the
// cursor.
void Connection::OnFriendRequestReceived(RJMMessage& message) {
  FriendRequestData request;
  request.PlayerID = message.GetAnotherString();
  request.NickName = message.GetAnotherString();
  request.Country = message.GetAnotherString();
  request.Avatar = message.GetAnotherInt();
  request.XP = message.GetAnotherInt();
  LinkEvents::FriendRequestReceived.Raise(request);
}

void Connection::OnGotInvited(RJMMessage& message) {
  const std::string directCode = message.GetAnotherString();
  const std::string playerName = message.GetAnotherString();
  LinkEvents::Invited.Raise(directCode, playerName);
}

}  // namespace kib
