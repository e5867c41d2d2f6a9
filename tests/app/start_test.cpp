/*
 * Covers the client's start, from the first frame to the welcome window, the player's key,
 * registration and login, along with the frame pacer and the server clock. `Welcome` stores a
 * profile before the client starts, which gives a returning player; tests that skip it begin
 * without one. The tests act through presses and typing, then compare what is on screen, in the
 * settings or sent to the fake socket. The pacer's tests need no client: one uses the real clock,
 * the other a clock of its own.
 */
#include <algorithm>
#include <chrono>

#include "app/frame_pacer.hpp"
#include "base/log.hpp"
#include "menu/start/admin_pass_window.hpp"
#include "menu/start/welcome_window.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "platform/web_request.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The key that `StoreProfile` puts in place, so a login with it proves that the stored one was
// used.
constexpr char kAnnsKey[] = "the key of Ann";

class Start : public ClientTest {
 protected:
  void Welcome() {
    StoreProfile();
    StartClient(*this);
  }

  void EnterName(const std::string& name) {
    Press("NickName");
    Type(name);
    Press("Continue");
  }
};

TEST_F(Start, NothingIsDrawnBeforeTheMenuIsBuilt) {
  int pictures = 0;
  client.Start();
  // The callback stands for drawing. The first frame loads the menu but must not call it; the
  // second one does.
  client.RunFrame(frameSeconds, [&] { ++pictures; });
  EXPECT_EQ(pictures, 0);
  EXPECT_EQ(Stage::LoadedScene(), SceneIndex::kMenu);
  client.RunFrame(frameSeconds, [&] { ++pictures; });
  EXPECT_EQ(pictures, 1);
}

TEST(FramePacer, TheFirstFrameIsDueAtOnceAndAFrameAfterGoingOnAWholeFrameLater) {
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  FramePacer pacer;
  Clock::time_point start = Clock::now();
  pacer.WaitForNext(2);
  // At 2 frames a second a whole wait would take 0.5 s, so less than 0.25 s means there was none.
  EXPECT_LT(since(start), 0.25);
  start = Clock::now();
  pacer.GoOn();
  EXPECT_LT(since(start), 0.25);
  pacer.WaitForNext(4);
  // At 4 frames a second a frame lasts 0.25 s; the bound of 0.24 leaves a little for the clock.
  EXPECT_GE(since(start), 0.24);
}

// The system wakes a sleeper a little late; were each frame due a whole frame after that, the rate would fall short.
TEST(FramePacer, ASleepThatOverrunsDoesNotSlowTheRate) {
  using Clock = FramePacer::Clock;
  const Clock::time_point start{};
  Clock::time_point now = start;
  FramePacer pacer(
      {.now = [&] { return now; },
       .sleepUntil = [&](Clock::time_point due) { now = std::max(now, due) + std::chrono::milliseconds(1); }});
  // The first of the 91 calls is due at once, and 90 frames of 1/90 s follow, which makes 1 s plus
  // the last overrun of 0.001 s. If the overruns added up, the total would be near 1.09 s.
  for (int frame = 0; frame <= 90; ++frame) pacer.WaitForNext(90);
  EXPECT_NEAR(std::chrono::duration<double>(now - start).count(), 1.001, 1e-4);
  // Work that makes a frame late is not made up for.
  now += std::chrono::milliseconds(50);
  const Clock::time_point late = now;
  pacer.WaitForNext(90);
  pacer.WaitForNext(90);
  // The first wait is already overdue, so the schedule starts again from `late`. The second ends
  // one frame and one overrun later, about 0.0121 s in all.
  EXPECT_NEAR(std::chrono::duration<double>(now - late).count(), 1 / 90.0 + 0.001, 1e-4);
}

TEST_F(Start, ANewPlayerRegistersWithAnAcceptableName) {
  StartClient(*this);
  // The second name has two characters but four bytes in UTF-8, so it is as short as the first to
  // a reader.
  for (const char* refused : {"Al", "éé", "xPaViKx"}) {
    EnterName(refused);
    RunUntilShown("Try another name");
    Press("OK");
  }
  EnterName("Bob");
  // Escape steps back from the avatars to the name, which is kept: "Continue" works without typing
  // it again.
  PressKey(Key::Escape);
  Press("Continue");
  Press("Avatar 7");
  AnswerHandshake(*this);

  EXPECT_THAT(Sent("Register"), ElementsAre(Lines{"Bob", "7", "870000", "1"}));
  EXPECT_FALSE(Stage::Find("LoadingLogo"));
}

TEST_F(Start, AReturningPlayerLogsInWithTheStoredKeyAndTheEditedProfile) {
  Welcome();
  Run(2);
  // Showing the welcome window opens no connection; that waits for the player's choice.
  EXPECT_THAT(platform.fakeSocket.addresses, IsEmpty());

  Press("Edit profile");
  Press("Continue");
  Press("Avatar 3");
  AnswerHandshake(*this);

  const Lines login = Sent("Login").at(0);
  // Only the first four fields are compared: the key, the name and the new avatar must be among
  // them.
  EXPECT_THAT(Lines(login.begin(), login.begin() + 4), ElementsAre(kAnnsKey, "1", "Ann", "3"));
}

TEST_F(Start, TheKeyShowsOnlyWhilePressedAndCanBeCopied) {
  Welcome();
  MoveTo(Target("PlayerKey"));
  Run(0.5);
  EXPECT_FALSE(Shows(kAnnsKey));
  Hold();
  EXPECT_TRUE(Shows(kAnnsKey));
  Release();
  EXPECT_FALSE(Shows(kAnnsKey));

  Press("Copy");
  EXPECT_EQ(platform.fakeDevice.clipboard, kAnnsKey);
}

TEST_F(Start, TheQuestionShowsTheTypedKeyWhileHeldAndItReplacesTheStoredOneAsTyped) {
  Welcome();
  Press("Enter a key");
  Press("Save");
  EXPECT_TRUE(Shows("LOG IN WITH THE KEY ?"));
  Press("No");
  EXPECT_EQ(Connection::GetToken(), kAnnsKey);

  Press("KeyText");
  // The leading spaces and the mixed case are there to show that the key is neither trimmed nor
  // changed, although the screen shows it in upper case.
  Type("  another Key");
  EXPECT_FALSE(Shows("ANOTHER KEY"));
  Press("Save");
  EXPECT_TRUE(Shows(kMaskedKey));
  EXPECT_FALSE(Shows("ANOTHER KEY"));
  // The question masks the key like the field does, and reveals it only while the message itself
  // is held.
  MoveTo(Target("Message"));
  Hold();
  EXPECT_TRUE(Shows("THE KEY   ANOTHER KEY?"));
  Release();
  EXPECT_FALSE(Shows("ANOTHER KEY"));
  Press("Yes");
  AnswerHandshake(*this);

  EXPECT_EQ(Sent("Login").at(0).at(0), "  another Key");
  EXPECT_EQ(Settings().GetInt("ForceLogin"), 0);
}

TEST_F(Start, TheWelcomeWindowsSmallerWaysLeadWhereTheySay) {
  Welcome();
  Press("Lost account?");
  Press("DISCORD.");
  EXPECT_THAT(platform.fakeDevice.openedAddresses, ElementsAre(Config().CommunityChatInviteLink));
  Press("Got it");

  Press("Enter a key");
  Press("Cancel");
  EXPECT_FALSE(Stage::Find("PlayerKeyAssigner"));
  EXPECT_TRUE(CanPress("Play"));

  // A box that is closing still counts, and while there is one Escape asks nothing.
  Run(1);
  PressKey(Key::Escape);
  Press("No");
  Run(1);
  EXPECT_FALSE(ThisDevice().IsQuitRequested());
  PressKey(Key::Escape);
  Press("Quit");
  EXPECT_TRUE(ThisDevice().IsQuitRequested());
}

TEST_F(Start, ABanKeepsTheKeyWindowShut) {
  // The time is stored as ticks in text, and has to be there before the key window is asked for.
  // 14:07 is shown as 2:07 PM, with the month first.
  Settings().SetString("Banned", std::to_string(Moment::FromDate(2026, 3, 5, 14, 7).Ticks()));
  Welcome();
  Press("Enter a key");
  RunUntilShown("03/05/2026 2:07 PM");
  EXPECT_FALSE(Stage::Find("PlayerKeyAssigner"));
}

TEST_F(Start, TheChordOpensOnePassPanelThatStoresNoShortPass) {
  Welcome();
  // The keys go down without being released, so all three are held together for half a second.
  // That must still open a single panel.
  for (const char letter : {'A', 'B', 'C'}) client.stage.Feed(KeyChanged{static_cast<Key>(letter), true});
  Run(0.5);
  EXPECT_THAT(Stage::FindAll<AdminPassWindow>(), SizeIs(1));

  Press("Pass");
  Type("sec");
  EXPECT_EQ(Settings().GetString("AdminPass", "absent"), "");
  // The fourth letter makes the pass long enough to be stored; three were not.
  Type("r");
  EXPECT_EQ(Settings().GetString("AdminPass"), "secr");
}

TEST_F(Start, ARefusedCertificateIsLoggedWithItsReasons) {
  StartClient(*this);
  platform.fakeWeb.Handle("forged.example", [](WebTransfer& transfer) {
    transfer.refusedCertificate = CertificateFaults{.nameMismatch = true, .chain = {"certificate has expired"}};
    transfer.Fail("SSL peer certificate was not OK");
  });
  std::vector<std::string> lines;
  // The handler writes to a local list, so it is removed below before that list goes out of scope.
  Log::LineWritten().Add(*this, [&lines](Log::Level, std::string_view line) { lines.emplace_back(line); });
  const WebRequest request = Web().Get("https://forged.example/Helpers/country.php");
  Run(0.1);
  Log::LineWritten().Remove(*this);

  EXPECT_FALSE(request.Succeeded());
  EXPECT_THAT(lines, testing::Contains("The server could not be validated for the following reason(s):\n"
                                       "The certificate name does not match the authenticated name.\n"
                                       "certificate has expired"));
  // A certificate without faults is accepted.
  EXPECT_TRUE(VokGame::RemoteCertificateValidationCallback({}));
}

TEST_F(Start, TheServerClockCountsWholeSeconds) {
  VokGame::ServerTime = Moment::FromDate(2030, 1, 1, 12);
  // The server's time is carried forward from this moment: after 1.5 s the clock reads 12:00:01,
  // as the half second is cut off.
  VokGame::LoginTime = Moment::Now();
  Run(1.5);
  EXPECT_EQ(VokGame::CurrentServerTime(), Moment::FromDate(2030, 1, 1, 12, 0, 1));
}

}  // namespace
}  // namespace kib
