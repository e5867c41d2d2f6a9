#pragma once

#include "standin/host/stand_in.hpp"
#include "tests/harness/harness.hpp"

namespace kib {

/// The stand-in's two hosts, joined to a harness's fake socket and web client and run on its clock.
class LocalHosts : public Tracked {
 public:
  static constexpr char kAdminPass[] = "the-admin-pass";

  explicit LocalHosts(Harness& game, std::uint64_t seed = 1);

  /// Loses the client's socket, as a failing network would.
  void CutSocket();
  /// A number for a connection of someone other than the client.
  standin::ConnectionId NewOtherConnection() { return nextOtherConnection_++; }

  /// Every text that the game host sends to a connection other than the client's.
  Event<standin::ConnectionId, const std::string&> SentToOthers;
  /// Numbers for connections that a test makes by hand start here.
  static constexpr standin::ConnectionId kFirstOtherConnection = 1'000'000;

 private:
  void Deliver(standin::ConnectionId connection, const std::string& payload);
  void FollowSocket();

  FakeSocket& socket_;
  standin::ConnectionId lastConnection_ = 0;
  standin::ConnectionId nextOtherConnection_ = kFirstOtherConnection;
  bool connected_ = false;

 public:
  standin::StandIn standIn;
};

}  // namespace kib
