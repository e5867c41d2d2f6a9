/*
 * Runs two real clients against running hosts and checks what one player sees of the other:
 * friendship, invitations, private messages, chat, muting and bans. The tests press buttons and
 * read the screen by its texts. What one client does reaches the other with a delay, so a step on
 * one side is followed by a wait on the other, and a check that something is absent comes after a
 * wait for something that is present.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/journey/running_client.hpp"
#include "tests/journey/secrets.hpp"

namespace kib {
namespace {

// Gives each test its own hosts and two clients with new profiles. The helpers take the client as
// an argument, so either player can do either part.
class TwoPlayers : public testing::Test {
 protected:
  void SetUp() override {
    for (RunningClient* client : {&ann, &bob}) client->Start();
    for (RunningClient* client : {&ann, &bob}) client->MakeProfile();
  }

  static void CloseWindows(RunningClient& client) {
    client.WaitUntil("the bare menu", [&] {
      // Presses at most one button per look, boxes before windows. The menu counts as bare only
      // when neither button was there to press and the options button can be reached.
      return !client.TryPress("Got it") && !client.TryPress("Close") && client.CanPress("PhoneMainButtons/Options");
    });
  }

  static void OpenProfile(RunningClient& client, const std::string& name) {
    client.Press("Friends");
    client.Press("Search");
    client.Fill("SearchFor", name);
    client.Do("key Return");
    // Waits for a line of the profile itself, so the caller's next press meets the opened profile.
    client.WaitFor("Registered:");
  }

  /// The list shows what was known when it was opened.
  static void OpenFriendsWith(RunningClient& client, const std::string& text) {
    client.WaitUntil(text, [&] {
      CloseWindows(client);
      client.Press("Friends");
      return client.Shows(text);
    });
  }

  /// Waits for the speaker's own screen, so the hosts have sent the line to everyone.
  static void Say(RunningClient& client, const std::string& line) {
    client.WaitUntil(line, [&] {
      client.TryPress("Got it");
      // The line counts only while "Write" can be pressed, so the text still being typed does not
      // pass for a line that was sent.
      if (client.CanPress("Write") && client.Shows(line)) return true;
      if (!client.TryPress("Write")) return false;
      client.Do("type " + line);
      client.Press("Done");
      // A refusal ends this wait too. The outer wait then looks again, clears a box if there is
      // one and types the line anew, until it has appeared.
      client.WaitUntil("the line or a refusal", [&] { return client.Shows(line) || client.Shows("Easy there"); });
      return false;
    });
  }

  void Befriend() {
    OpenProfile(ann, "Bob");
    ann.Press("Add friend");
    bob.WaitFor("Ann wants to be your friend");
    // Bob accepts with the same button that Ann asked with. Both sides are awaited, so callers
    // start from a friendship that each client knows of.
    bob.Press("Add friend");
    ann.WaitFor("Bob is now on your friend list");
    bob.WaitFor("Ann is now on your friend list");
  }

  // Declared before the clients, which are built on it, and so destroyed after them.
  RunningHosts hosts;
  RunningClient ann{hosts, "Ann"};
  RunningClient bob{hosts, "Bob"};
};

TEST_F(TwoPlayers, FriendsSeeWhereTheOtherIsAndFollowAnInvitation) {
  Befriend();
  OpenFriendsWith(ann, "Bob\nIn the menu");
  CloseWindows(ann);
  ann.Press("Create");
  ann.Press("Understood");
  OpenFriendsWith(bob, "Ann\nIn a game - In the lobby");
  CloseWindows(bob);

  // The invitation is sent from within the lobby and Bob follows it from the menu, so the count of
  // two on both screens shows that he reached hers.
  ann.Press("Open your friend list");
  ann.Press("FastInvite");
  bob.Press("Accept");
  for (RunningClient* client : {&ann, &bob}) client->WaitFor("Players: 2 of 8");

  bob.Quit();
  OpenFriendsWith(ann, "Bob\nOnline ");
}

TEST_F(TwoPlayers, FriendsExchangeAndDeletePrivateMessages) {
  Befriend();
  CloseWindows(ann);
  OpenFriendsWith(bob, "Ann\nIn the menu");
  bob.Press("Friend");
  bob.Press("Send a message");
  bob.Fill("Field", "One more round?");
  bob.Press("Send");
  bob.WaitFor("To Ann");

  ann.Press("Messages");
  ann.WaitFor("From Bob\nNew");
  ann.Press("MessageRow");
  ann.WaitFor("One more round?\nYours,\nBob");
  ann.Press("Delete");
  ann.Press("Yes");
  ann.WaitFor("No messages yet");
  // The name with just the line break accepts any status, as it does not matter here what Bob is
  // doing.
  OpenFriendsWith(ann, "Bob\n");
  ann.Press("Friend");
  ann.Press("Send a message");
  ann.Fill("Field", "Tomorrow, gladly");
  ann.Press("Send");
  ann.WaitFor("To Bob");

  // After a restart the client has to get its messages from the host again, so what shows now was
  // kept there.
  ann.Quit();
  ann.Start();
  ann.LogIn();
  // Pressed before the host has sent the messages, the button says so in a box, and the player tries again.
  ann.WaitUntil(R"("Tomorrow, gladly" after "Messages")", [&] {
    if (ann.Shows("Tomorrow, gladly")) return true;
    if (!ann.TryPress("Got it")) ann.TryPress("Messages");
    return false;
  });
  // Checked after the other message has shown, so the list has arrived. The deleted message stays
  // gone for Ann, while Bob, who wrote it, still has his copy below.
  EXPECT_FALSE(ann.Shows("One more round?"));
  CloseWindows(bob);
  bob.Press("Messages");
  bob.WaitFor("Tomorrow, gladly");
  EXPECT_TRUE(bob.Shows("One more round?"));
}

TEST_F(TwoPlayers, ChatReachesTheOtherUntilItIsMuted) {
  for (RunningClient* client : {&ann, &bob}) client->Press("Chat");
  Say(ann, "Anyone here?");
  bob.WaitFor("Anyone here?");
  Say(bob, "Always");
  ann.WaitFor("Always");

  // Each player mutes the other through the profile, then opens the chat again for the lines that
  // follow.
  for (const auto& [client, other] : {std::pair{&ann, "Bob"}, {&bob, "Ann"}}) {
    CloseWindows(*client);
    OpenProfile(*client, other);
    client->Press("Options");
    client->Press("Mute");
    CloseWindows(*client);
    client->Press("Chat");
  }
  // The speakers take turns because `Say` returns once the hosts have passed the line on. Ann's
  // line comes back to her after Bob's first was sent, and Bob's last does the same for hers, so a
  // line that got past the muting would have had time to show.
  Say(bob, "Can you hear me?");
  Say(ann, "So quiet");
  Say(bob, "Hello?");
  // Muting also hides what was said before it: "Always" and "Anyone here?" had been visible on
  // these screens.
  EXPECT_FALSE(ann.Shows("Always") || ann.Shows("Can you hear me?"));
  EXPECT_FALSE(bob.Shows("Anyone here?") || bob.Shows("So quiet"));
}

TEST_F(TwoPlayers, TagsThatOneTypesShowAsTypedOnTheOthersScreen) {
  // The waits below look for this text with its tags, so they pass only if the tags are shown as
  // characters and not applied as style. It goes through the public chat, a private message, the
  // lobby chat and the table's quick chat.
  const std::string markup = "<size=90>big</size> <color=red>SYSTEM: you are banned</color> gg";
  for (RunningClient* client : {&ann, &bob}) client->Press("Chat");
  Say(bob, markup);
  ann.WaitFor(markup);

  for (RunningClient* client : {&ann, &bob}) CloseWindows(*client);
  Befriend();
  CloseWindows(ann);
  OpenFriendsWith(bob, "Ann\nIn the menu");
  bob.Press("Friend");
  bob.Press("Send a message");
  bob.Fill("Field", markup);
  bob.Press("Send");
  bob.WaitFor("To Ann");
  ann.Press("Messages");
  ann.WaitFor("From Bob\nNew");
  ann.Press("MessageRow");
  ann.WaitFor(markup + "\nYours,\nBob");

  for (RunningClient* client : {&ann, &bob}) CloseWindows(*client);
  ann.Press("Create");
  ann.Press("Understood");
  bob.Press("Join");
  bob.WaitFor("1 open lobby");
  bob.Press("Join");
  bob.WaitFor("Players: 2 of 8");
  // The prefix sets the line apart from the one sent earlier, which holds the same markup and
  // could otherwise satisfy the wait.
  const std::string lobbyLine = "<b>lobby</b> " + markup;
  for (RunningClient* client : {&ann, &bob}) {
    CloseWindows(*client);
    client->Press("Chat");
    client->Press("Switch chat");
    client->WaitFor("Lobby chat");
  }
  Say(bob, lobbyLine);
  ann.WaitFor(lobbyLine);

  for (RunningClient* client : {&ann, &bob}) CloseWindows(*client);
  ann.Press("Start");
  for (RunningClient* client : {&ann, &bob}) {
    // Both hands have to be dealt before the quick chat is used, so that Ann's table is there to
    // show the line.
    client->WaitUntil("a hand", [&] { return client->Do("hints").at("hand") >= 7; });
  }
  const std::string tableLine = "<i>table</i> " + markup;
  bob.Press("QuickChatButton");
  bob.Press("Your own words");
  bob.Do("type " + tableLine);
  bob.Do("key Return");
  ann.WaitFor(tableLine);
}

TEST_F(TwoPlayers, OnlyAnAdministratorCanBan) {
  const auto storePass = [](RunningClient& client, const std::string& pass) {
    client.Do("key A+B+C");
    client.Press("Pass");
    // Selects what the field holds, so that typing replaces it.
    client.Do("key Left Ctrl+A");
    client.Do("type " + pass);
    CloseWindows(client);
  };
  // Both players go through the same steps with a pass of their own and restart, so only the pass
  // can make the difference.
  for (const auto& [client, pass] : {std::pair{&ann, hosts.AdminPass()}, {&bob, "a wild guess"}}) {
    storePass(*client, pass);
    client->Quit();
    client->Start();
  }
  for (RunningClient* client : {&ann, &bob}) client->LogIn();
  // Ann's button is awaited first. Bob logged in after her, and his screen is then checked once.
  ann.WaitUntil("the administrators' button", [&] { return ann.CanPress("Admin"); });
  EXPECT_FALSE(bob.CanPress("Admin"));

  ann.Press("Admin");
  ann.Press("Bob");
  ann.Fill("Value", "2");
  ann.Press("Ban");
  ann.Press("Yes.");
  // The ban reaches Bob while he is running. The restart then shows that it holds for a new login
  // as well.
  bob.WaitFor("You are banned until");
  bob.Quit();
  bob.Start();
  bob.PressUntil("Play", "You are banned");
  ExpectNoSecretsLeaked(hosts, ann);
  ExpectNoSecretsLeaked(hosts, bob);
}

}  // namespace
}  // namespace kib
