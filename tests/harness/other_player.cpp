#include "tests/harness/other_player.hpp"

#include <algorithm>

#include "model/handshake.hpp"
#include "net/connection.hpp"

namespace kib {
namespace {

constexpr int kAvatar = 3;

}  // namespace

OtherPlayer::OtherPlayer(LocalHosts& hosts, std::string nickname)
    : name(std::move(nickname)), hosts_(hosts), connection_(hosts.NewOtherConnection()) {
  hosts.SentToOthers.Add(*this, [this](standin::ConnectionId to, const std::string& text) {
    if (to == connection_) inbox.emplace_back(text);
  });
  hosts.standIn.Connect(connection_);
  Send("AuthorizeProcessAnswer", {EncryptionHelper::Encrypt(Got("AuthorizeRequest").at(1), FakePlatform::kPassPhrase)});
  Send("Register", {name, kAvatar, Connection::BuildVersion, true});
}

void OtherPlayer::Send(std::string_view command, std::initializer_list<RJMMessage::Line> arguments) {
  hosts_.standIn.Receive(connection_, RJMMessage::Create(command, arguments).Serialize());
}

Harness::Lines OtherPlayer::Got(std::string_view command) const {
  const auto found = std::ranges::find(inbox, command, &RJMMessage::Command);
  return found == inbox.end() ? Harness::Lines{} : found->lines;
}

}  // namespace kib
