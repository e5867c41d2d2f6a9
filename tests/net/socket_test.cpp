/*
 * Queues raw lines on the fake socket and records which events the polling client raises for them.
 */
#include "tests/net/link_fixture.hpp"

namespace kib {
namespace {

struct Socket : LinkTest {
  Socket() {
    // The connection goes, so that it does not answer the events under test.
    link->SelfDestroy();
    WebSocketMiniClient::OnClientConnected.Add(*this, [this] { seen.push_back("opened"); });
    WebSocketMiniClient::OnClientDisconnected.Add(*this, [this] { seen.push_back("closed"); });
    WebSocketMiniClient::OnError.Add(*this, [this](const std::string&) { seen.push_back("failed"); });
    WebSocketMiniClient::OnMessage.Add(*this, [this](const std::string& text) {
      if (text == "bad") throw std::runtime_error("bad text");
      seen.push_back(text);
    });
  }

  Lines Poll(std::string queued) {
    socket.queued = std::move(queued);
    Run(kOnePoll);
    return std::exchange(seen, {});
  }

  Lines seen;
};

TEST_F(Socket, PassesTextsAtOnceAndStatesOncePerChange) {
  // The rows follow on from one another. A line lacking its newline gives nothing; texts come out
  // before the state, and the state counts as it stands at the end, so "c" then "o" on an open
  // socket is no change. Unknown and blank lines are skipped, and a throwing listener costs just
  // its own text.
  const std::pair<const char*, Lines> polls[] = {
      {"o", {}},
      {"o\nmone\nmtwo\n", {"one", "two", "opened"}},
      {"c\no\n", {}},
      {"x\n\nmbad\nmafter", {"after"}},
      {"e timed out\ne\n", {"failed"}},
      {"closed\n", {"closed"}},
  };
  for (const auto& [queued, expected] : polls) EXPECT_EQ(Poll(queued), expected) << queued;
}

TEST_F(Socket, SecondCopiesGoAwayAndLeaveTheFirstWorking) {
  const Ref bridge(Stage::Root().AddChild().Add<AndroidSocket>());
  const Ref client(Stage::Root().AddChild().Add<WebSocketMiniClient>());
  EXPECT_EQ(Poll("mone\n"), Lines{"one"});
  // A Ref turns false once its component is gone.
  EXPECT_FALSE(bridge);
  EXPECT_FALSE(client);
}

}  // namespace
}  // namespace kib
