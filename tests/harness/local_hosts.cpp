#include "tests/harness/local_hosts.hpp"

#include "platform/files.hpp"

namespace kib {
namespace {

standin::Settings HostSettings(std::uint64_t seed) {
  return {.shareDir = DataPath(".."),
          .socketAddress = "wss://localhost:1522",
          .passPhrase = FakePlatform::kPassPhrase,
          .adminPass = LocalHosts::kAdminPass,
          .seed = seed};
}

}  // namespace

LocalHosts::LocalHosts(Harness& game, std::uint64_t seed)
    : socket_(game.platform.fakeSocket),
      standIn(HostSettings(seed), {.send = Bind(*this, &LocalHosts::Deliver),
                                   .close = WhileAlive([this](standin::ConnectionId connection) {
                                     if (connection == lastConnection_ && std::exchange(connected_, false))
                                       socket_.Close();
                                   })}) {
  socket_.Opened.Add(*this, [this] {
    // The socket may reopen before its loss was noticed; the old connection then ends first.
    if (std::exchange(connected_, true)) standIn.Disconnect(lastConnection_);
    standIn.Connect(++lastConnection_);
  });
  socket_.MessageSent.Add(*this, [this](const std::string& text) { standIn.Receive(lastConnection_, text); });
  game.FrameBegins.Add(*this, [this](float seconds) {
    FollowSocket();
    standIn.Advance(seconds);
  });
  game.platform.fakeWeb.Handle(Config().webHost, WhileAlive([this](WebTransfer& transfer) {
                                 standin::WebReply reply = standIn.Get(transfer.url.substr(Config().webHost.size()));
                                 transfer.Answer(reply.status, std::move(reply.body));
                               }));
}

void LocalHosts::CutSocket() {
  socket_.Fail();
  FollowSocket();
}

void LocalHosts::Deliver(standin::ConnectionId connection, const std::string& payload) {
  if (connection >= kFirstOtherConnection) {
    SentToOthers.Raise(connection, payload);
  } else if (connection == lastConnection_ && socket_.state == FakeSocket::State::Open) {
    socket_.Receive(payload);
  }
}

void LocalHosts::FollowSocket() {
  if (socket_.state != FakeSocket::State::Open && std::exchange(connected_, false)) standIn.Disconnect(lastConnection_);
}

}  // namespace kib
