#include <gtest/gtest.h>

#include "tests/journey/running_client.hpp"

namespace kib {
namespace {

constexpr char kSocketError[] = "WebSocketMiniClient_OnError";

TEST(Connection, AProfileOutlastsARestartOfEitherEnd) {
  RunningHosts hosts;
  RunningClient ann(hosts, "Ann");
  ann.Tolerate(kSocketError);
  ann.Start();
  ann.MakeProfile();
  ann.Quit();
  const std::string key = ann.PlayerKey();

  ann.Start();
  ann.WaitFor("Play as\nAnn");
  ann.LogIn();

  hosts.Stop();
  ann.WaitFor("Connection lost");
  hosts.Start();
  ann.WaitForNo("Connection lost");
  ann.WaitUntil("a lobby", [&] {
    // A download that was under way has failed, and says so.
    if (!ann.TryPress("Got it")) ann.TryPress("Create");
    return ann.Shows("Players: 1 of 8");
  });
  EXPECT_EQ(ann.PlayerKey(), key);
}

TEST(Connection, WithoutAHostTheProblemIsToldAndARetryGetsIn) {
  RunningHosts hosts;
  RunningClient ann(hosts, "Ann");
  ann.Tolerate(kSocketError);
  ann.Start();
  ann.MakeProfile();
  ann.Quit();
  hosts.Stop();

  ann.Start();
  ann.Press("Play");
  ann.WaitUntil("the problem box", [&] {
    // The failed check of the media has a box of its own.
    ann.TryPress("Got it");
    return ann.Shows("We can't reach the server") && ann.CanPress("Retry");
  });
  hosts.Start();
  ann.Press("Retry");
  ann.WaitFor("Quick game");
}

}  // namespace
}  // namespace kib
