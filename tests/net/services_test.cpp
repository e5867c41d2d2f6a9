/*
 * Exercises what other code asks of an open connection: sending, throttled requests, the player
 * seats, the error trail, and the clipboard and review calls, along with the names that players
 * are shown under. Most of it is reached through static functions that share state. The socket is
 * opened without a login, so TakeSent holds just what a test itself brought about.
 */
#include "catalogue/name_tags.hpp"
#include "engine/ui/text_input.hpp"
#include "tests/net/link_fixture.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

struct LinkServices : LinkTest {
  LinkServices() { socket.Open(); }
};

std::string SeatText(int slot, int points) {
  PlayerSession seat;
  seat.Slot = slot;
  seat.Points = points;
  return seat.Serialize();
}

TEST_F(LinkServices, SendsOnlyWhileThereIsAConnection) {
  Connection::Send("Say", -3, true, "text");
  Connection::Send("Hi");
  link->SelfDestroy();
  Connection::Send("Hi");
  // "Hi" becomes SGk= and a newline, and that is encoded once more. It is read before TakeSent
  // empties the list.
  EXPECT_EQ(socket.sent.back(), "U0drPQo=");
  EXPECT_THAT(TakeSent(), ElementsAre(Lines{"Say", "-3", "1", "text"}, Lines{"Hi"}));
}

TEST_F(LinkServices, AsksForAProfileAtMostEveryFiveSeconds) {
  Connection::RequestSimpleProfile("a");
  clock.Advance(Duration::FromMilliseconds(4900));
  Connection::RequestSimpleProfile("b");
  clock.Advance(Duration::FromMilliseconds(100));
  // This comes 0.1 seconds after the refused "b" but a full 5 after "a": a refusal does not
  // restart the wait.
  Connection::RequestSimpleProfile("c");
  EXPECT_THAT(TakeSent(), ElementsAre(Lines{"ShowSimpleProfile", "a"}, Lines{"ShowSimpleProfile", "c"}));
}

TEST_F(LinkServices, IsWelcomedForFiveSecondsAfterAHi) {
  Deliver({"Hi"});
  EXPECT_TRUE(Connection::IsWelcomed());
  Run(5);
  EXPECT_FALSE(Connection::IsWelcomed());
}

TEST_F(LinkServices, UpdatesSeatsInPlaceAndDropsTheUnlisted) {
  Connection::RecacheSessions({SeatText(0, 1), SeatText(1, 1), SeatText(2, 1), SeatText(9, 1)});
  const SeatPtr held = Connection::PlayerSessions.GetOr(2);
  Connection::RecacheSessions({SeatText(2, 30), "", SeatText(0, 1)});
  // Slot 1 is unlisted and goes; slot 9 is unlisted as well, yet stays. The blank entry is passed
  // over.
  EXPECT_THAT(Connection::PlayerSessions.Keys(), ElementsAre(0, 2, 9));
  // The seat is changed in place, so a pointer taken before the update sees the new points.
  EXPECT_EQ(held->Points, 30);
  EXPECT_THROW(Connection::RecacheSessions({"YQpiCg=="}), std::invalid_argument);
}

TEST_F(LinkServices, ReportsTheTrailOnceAnErrorWasCaughtAndWithoutSecrets) {
  Settings().SetString("MyToken", "my-key");
  ExceptionReporter::Info("First()");
  ExceptionReporter::Report();
  EXPECT_THAT(TakeSent(), IsEmpty());

  ExceptionReporter::Guarded("Second()", [] { throw std::runtime_error("no number: my-key"); });
  // This text lands straight after the exception entry, which has no newline of its own; hence
  // Second()Third() below.
  ExceptionReporter::Info("Third()");
  ExceptionReporter::Report();
  // Sends nothing, as the error was used up by the report before it. The report made without an
  // error had left First() in the trail.
  ExceptionReporter::Report();
  EXPECT_THAT(TakeSent(), ElementsAre(Lines{"ExceptionReport",
                                            "First()\nSecond()\nex: std::runtime_error: no number: "
                                            "***\n   at Second()Third()\n"}));
}

TEST_F(LinkServices, KeepsOnlyTheNewestOfALongTrail) {
  // 100 entries of 1001 characters come to 100100, past the 65536 that are kept, so the oldest are
  // cut off.
  for (int count = 0; count < 100; ++count) ExceptionReporter::Info(std::string(1000, 'x'));
  ExceptionReporter::Exception(std::out_of_range("last"));
  ExceptionReporter::Report();
  const std::string trail = TakeSent().at(0).at(1);
  EXPECT_EQ(trail.size(), 64u * 1024);
  EXPECT_THAT(trail, EndsWith("x\nex: std::out_of_range: last\n   at " + std::string(1000, 'x')));
}

TEST_F(LinkServices, CopiesTheSelectedFieldUnlessItIsMasked) {
  auto& field = kit::Add(Stage::Root(), kit::Field()).Get<TextInput>();
  field.SetText("words");
  field.Focus();
  stage.Feed(KeyChanged{Key::Control, true});
  // Masked comes first, while the clipboard is still empty; after the other round "words" would
  // already be there.
  for (const auto& [content, copied] : {std::pair{TextContent::Masked, ""}, {TextContent::Standard, "words"}}) {
    field.SetContent(content);
    for (const bool down : {true, false}) {
      stage.Feed(KeyChanged{Key{'C'}, down});
      Run(kOnePoll);
    }
    EXPECT_EQ(platform.fakeDevice.clipboard, copied);
  }
}

TEST_F(LinkServices, TellsTheStepsOfAReviewOnlyWhenAskedTo) {
  for (const bool diagnostic : {false, true}) {
    AndroidSocket::instance->RequestReviewPanel(diagnostic);
    Run(1);
    EXPECT_TRUE(platform.fakeReview.IsShowing());
    platform.fakeReview.Close();
    Run(1);
  }
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[1].text, "Request Step 2 Success");

  platform.fakeReview.requestError = "NoStore";
  AndroidSocket::instance->RequestReviewPanel(true);
  Run(1);
  ASSERT_EQ(notices.size(), 3u);
  EXPECT_EQ(notices[2].text, "NoStore");
}

TEST_F(LinkServices, CleanNamesStayWithTheirPlayersAndSpareTheOwn) {
  Connection::MyAccount->PlayerID = "me";
  Connection::MyAccount->NickName = "Ana";
  Props::CleanNamesOn = true;
  Props::AvaiableNames = {};
  EXPECT_EQ(Props::GetCleanName("other", "Rude"), "Rude");
  Props::AvaiableNames = {"Otter"};
  EXPECT_EQ(Props::GetCleanName("other", "Rude"), "Otter");
  EXPECT_EQ(Props::GetCleanName("me", "Old"), "Ana");
  EXPECT_EQ(Props::GetCleanName("", "Rude"), "Rude");
  // A name once given is kept: the new list has no Otter, yet "other" still gets it, even without
  // an account.
  Props::AvaiableNames = {"Heron"};
  Connection::MyAccount = nullptr;
  EXPECT_EQ(Props::GetCleanName("other", "Rude"), "Otter");
  // Static, and not set by the fixture's constructor itself, so it is put back here.
  Props::CleanNamesOn = false;
}

TEST_F(LinkServices, PutsSpritesBeforeTheNamesOfPeopleOnly) {
  VokAccount account;
  account.NickName = "Ana";
  EXPECT_EQ(Props::GetBadgedNickName(account), "Ana");
  account.Properties = {{"VIP", "1"}, {"GM", "1"}, {"StoreSelected_Badges", "3"}};
  EXPECT_EQ(Props::GetBadgedNickName(account), "<sprite=30><sprite=31><sprite=36>Ana");

  PlayerSession bot;
  bot.Nickname = std::string("Bo ") + NameTag::kBot;
  // Gives the bot a badge that would show, so that the unchanged name proves the tag holds sprites
  // back.
  bot.Badge = 3;
  EXPECT_EQ(Props::GetBadgedNickName(bot), bot.Nickname);
}

}  // namespace
}  // namespace kib
