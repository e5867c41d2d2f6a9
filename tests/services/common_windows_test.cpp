/*
 * Opens the shared windows through Connection's static calls, presses their buttons by caption and
 * checks which windows remain. Time must run after each opening or press, since windows take a
 * while to come and go. The last test covers a helper that depends on the platform.
 */
#include "engine/scene/stage.hpp"
#include "menu/options/sound_settings_window.hpp"
#include "net/connection.hpp"
#include "services/steam_helper.hpp"
#include "services/windows/esc_menu.hpp"
#include "services/windows/message_box.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

using CommonWindows = ClientTest;

TEST_F(CommonWindows, TheEscapeMenuWorksWithoutALinkAndActsOnceOnADoubleTap) {
  StartServices(*this);
  Connection::ShowEscapeMenu();
  Run(0.6);
  const Ref menu = Stage::Find<ESCMenu>();
  EXPECT_FALSE(menu->MessagesCounter->IsActive());
  Press("Options");
  // A second tap straight after the first, before any time has run. It must not open another
  // settings window.
  Hold();
  Release();
  Run(0.6);
  EXPECT_FALSE(menu);
  EXPECT_EQ(Stage::FindAll<SoundSettingsWindow>().size(), 1u);
}

TEST_F(CommonWindows, TheEscapeMenuCountsOnlyUnseenMessagesFromOthers) {
  SignIn(*this);
  const auto from = [](const char* sender) { return PrivateMessage::CreateNew(sender, "A", 1, "x", "B", 1, "Hi"); };
  Connection::Inbox = {from("bob"), from("bob"), from("cy"), from("cy"), from("ann-1001")};
  // One of bob's two messages is now seen and the last is the signed-in player's own, which leaves
  // 1 + 2 = 3.
  Connection::Inbox->front()->SeenTime = Moment::Now();
  Connection::ShowEscapeMenu("Elsewhere");
  Run(0.6);
  EXPECT_THAT(Texts(), testing::Contains("3"));
  EXPECT_EQ(&Stage::Get("ESCMenu").Parent(), &Stage::Root());
}

TEST_F(CommonWindows, AHintComesBackUntilItIsUnderstood) {
  StartServices(*this);
  for (const char* answer : {"Remind me later", "Understood"}) {
    Connection::DidYouKnowMessage("Tomato", "Caption", "Message");
    Run(0.6);
    Press(answer);
    // The old box must be gone before the next round, or its buttons could be taken for the new
    // one's.
    RunUntil([] { return !MessageBox::Exists(); });
  }
  Connection::DidYouKnowMessage("Tomato", "Caption", "Message");
  EXPECT_FALSE(MessageBox::Exists());
}

TEST_F(CommonWindows, TheDesktopStoreHelperStaysOnlyOnWindows) {
  for (const PlatformKind kind : {PlatformKind::Android, PlatformKind::Windows}) {
    // Set before the helper is added, as the helper's stay depends on it. The line logged on
    // Android must not show up in the Windows helper's text.
    platform.configuration.kind = kind;
    Stage::Root().AddChild().Add<SteamHelper>();
    RunFrames(2);
    SteamHelper::AddLog("line");
  }
  EXPECT_EQ(SteamHelper::instance->DebugText, "\r\nline");
}

}  // namespace
}  // namespace kib
