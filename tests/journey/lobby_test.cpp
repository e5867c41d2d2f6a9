/*
 * Plays one lobby from both sides. Ann opens it with a password and changed rules, Bob is refused
 * with a wrong password and let in with the right one, and both then find those rules in the
 * running match. Each step waits for the screen it needs, so the lines must stay in the order of
 * play.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/journey/running_client.hpp"

namespace kib {
namespace {

constexpr char kRules[] = "OwnLobby/Panel/List";
constexpr double kTwoCardsOfSlider = 140;

void EnterPin(RunningClient& client, const std::string& pin) {
  client.WaitUntil("the password window", [&] { return client.CanPress("Submit"); });
  client.Do("type " + pin);
  client.Press("Submit");
}

TEST(Lobby, OneIsTunedFoundJoinedWithItsPasswordAndPlayedByItsRules) {
  // Declared first and so destroyed last, as both clients keep a reference to it.
  RunningHosts hosts;
  RunningClient ann(hosts, "Ann");
  RunningClient bob(hosts, "Bob");
  // Start does not wait for a screen, so both clients come up side by side.
  for (RunningClient* client : {&ann, &bob}) client->Start();
  for (RunningClient* client : {&ann, &bob}) client->MakeProfile();

  ann.Press("Create");
  ann.Press("Understood");
  ann.Press("Set password");
  EnterPin(ann, "4821");
  ann.WaitFor("Password:\n4821");
  ann.ScrollTo(kRules, "Rules/BombMode");
  ann.Press("Rules/BombMode");
  ann.ScrollTo(kRules, "CardCount/Column/Slider");
  // The click lands 140 to the right of the slider's middle.
  const nlohmann::json middle = ann.Do("point CardCount/Column/Slider").at("point");
  ann.Do(fmt::format("click {} {}", middle[0].get<double>() + kTwoCardsOfSlider, middle[1].get<double>()));
  ann.WaitFor("Starting hand\n9 cards");

  bob.Press("Join");
  bob.WaitFor("1 open lobby");
  bob.Press("Join");
  EnterPin(bob, "1111");
  bob.WaitFor("The password is wrong");
  bob.Press("Got it");
  bob.Press("Join");
  EnterPin(bob, "4821");
  bob.WaitFor("Players: 2 of 8");
  bob.ScrollTo(kRules, "Rules/CardCount");
  bob.WaitFor("Starting hand\n9 cards");

  ann.Press("Start");
  for (RunningClient* client : {&ann, &bob}) {
    client->WaitUntil("a hand of nine", [&] { return client->Do("hints").at("hand") >= 9; });
    client->Press("MenuButton");
    client->WaitFor("Starting hand\n9 cards");
    client->Press("Mode1");
    client->WaitFor("One card is always ticking");
  }
}

}  // namespace
}  // namespace kib
