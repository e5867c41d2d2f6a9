/*
 * Drives a connection through its life: fetching the address, opening the socket, answering the
 * handshake, logging in or registering, and coming back after a loss. The tests choose what the
 * web host, the socket and the game host reply, let simulated time pass, and then read the
 * addresses tried, the messages sent and the events raised. Replies must be set up before the step
 * that asks for them.
 */
#include "base/log.hpp"
#include "model/handshake.hpp"
#include "net/custom_cert_handler.hpp"
#include "tests/net/link_fixture.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Connecting = LinkTest;

constexpr char kDefaultAddress[] = "wss://game.kib.example:1522";
constexpr char kAbilities[] = "Um1GemRGQnBZMnM9";

// Each UTF-16 unit is raised by the key unit at its place, and the result is written as UTF-8 in
// base64. For the first text 1+97, 1+119, 4+61, 5+61 and 2+97 give "bxABc", the fifth unit
// starting the key again.
TEST(Handshake, ShiftsCodeUnitsByTheCycledKey) {
  // The key of "k" is "aw==": 97, 119, 61, 61.
  EXPECT_EQ(EncryptionHelper::Encrypt("\x01\x01\x04\x05\x02", "k"), "YnhBQmM=");
  // The sum wraps at 16 bits: 65535 + 97 becomes 96, a backquote.
  EXPECT_EQ(EncryptionHelper::Encrypt("\uffff", "k"), "YA==");
  // 0xD7FF + 97 is 0xD860, half of a surrogate pair, which has no UTF-8 form and comes out as
  // U+FFFD.
  EXPECT_EQ(EncryptionHelper::Encrypt("\ud7ff", "k"), "77+9");
  EXPECT_EQ(EncryptionHelper::Encrypt("", "k"), "");
  EXPECT_EQ(EncryptionHelper::Encrypt("abc", ""), "0");
  EXPECT_EQ(EncryptionHelper::Decrypt(EncryptionHelper::Encrypt("Grüße 42", "phrase"), "phrase"), "Grüße 42");
}

TEST_F(Connecting, LogsInAtTheFetchedAddressAndLogsNoSecret) {
  std::string log;
  Log::LineWritten().Add(*this, [&](Log::Level, std::string_view line) { log += line; });
  platform.fakeWeb.Serve("/Helpers/ServerAddress.php?v=73", "wss://elsewhere:9 ");
  Settings().SetString("MyToken", "my-key");
  LogIn();
  // The listener writes to a local that dies before the fixture does, so it is taken off by hand.
  Log::LineWritten().Remove(*this);

  const std::string answer = EncryptionHelper::Encrypt("abc", FakePlatform::kPassPhrase);
  EXPECT_THAT(socket.addresses, ElementsAre("wss://elsewhere:9 "));
  // The host's "abc" goes back encrypted with the pass phrase; the fourth line of the login is "0"
  // because no AdminPass is set.
  EXPECT_THAT(TakeSent(), ElementsAre(Lines{"AuthorizeProcessAnswer", answer},
                                      Lines{"Login", "my-key", "0", "0", "Android", "870000", "1", kAbilities}));
  EXPECT_EQ(opens, 1);
  EXPECT_FALSE(link->Reconnecting);
  EXPECT_THAT(notices, IsEmpty());
  for (const std::string& secret : Lines{"abc", answer, "my-key"}) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(Connecting, AnAddressThatIsNotSecureCountsAsNoAnswer) {
  std::vector<std::string> warnings;
  Log::LineWritten().Add(*this, [&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Warning) warnings.emplace_back(line);
  });
  AcceptEveryone();
  // A leading space is enough to be turned down, although the trailing space in the test above is
  // let through to the socket.
  for (const std::string answer : {"ws://player:sesame@plain.example:80", "http://plain.example", " wss://x", ""}) {
    platform.fakeWeb.Serve("/Helpers/ServerAddress.php", answer);
    socket.addresses.clear();
    if (link->BeenConnected) {
      socket.Close();
    } else {
      link->InitialConnect();
    }
    Run(4);
    EXPECT_THAT(socket.addresses, ElementsAre(kDefaultAddress)) << answer;
    EXPECT_TRUE(link->LoggedIn) << answer;
  }
  Log::LineWritten().Remove(*this);
  EXPECT_EQ(warnings.size(), 1u);
  for (const std::string& line : warnings) EXPECT_THAT(line, Not(HasSubstr("sesame")));
}

TEST_F(Connecting, AsksTheWebHostWithTheStandardCertificateCheck) {
  std::vector<std::string> checked;
  const auto answering = [&checked](std::string path, std::string body) {
    return [&checked, path, body](WebTransfer& transfer) {
      // No handler, or one of another type, fails the cast and leaves its path out of the list.
      if (dynamic_cast<const CustomCertHandler*>(transfer.options.certificateHandler.get())) checked.push_back(path);
      transfer.Answer(200, body);
    };
  };
  platform.fakeWeb.Handle("/Helpers/ServerAddress.php", answering("address", kDefaultAddress));
  platform.fakeWeb.Handle("/Helpers/country.php", answering("country", "ES;Spain"));
  LogIn();
  link->ReupdateCountry();
  Run(1);
  EXPECT_THAT(checked, ElementsAre("address", "country"));

  CustomCertHandler standard;
  EXPECT_TRUE(standard.ValidateCertificate({}));
  EXPECT_FALSE(standard.ValidateCertificate({.faults = {.nameMismatch = true}}));
  EXPECT_FALSE(standard.ValidateCertificate({.faults = {.chain = {"certificate has expired"}}}));
}

TEST_F(Connecting, SendsAPendingProfile) {
  Connection::registerDatas = PendingProfile{.name = "Ana", .avatar = 7};
  LogIn();
  EXPECT_EQ(TakeSent().back(), (Lines{"Register", "Ana", "7", "870000", "1"}));

  // NeedChange decides whether the edit travels: without it the third line of the login is "0",
  // with it "1" followed by name and avatar.
  Connection::registerDatas->kind = PendingProfile::Kind::Edit;
  Settings().SetString("AdminPass", "sesame");
  link->RJMLogin();
  link->NeedChange = true;
  link->RJMLogin();
  EXPECT_THAT(TakeSent(),
              ElementsAre(Lines{"Login", "", "0", "sesame", "Android", "870000", "1", kAbilities},
                          Lines{"Login", "", "1", "Ana", "7", "sesame", "Android", "870000", "1", kAbilities}));
}

TEST_F(Connecting, AHeldRRegistersATestProfileButNotDuringAttempts) {
  // R stays down for the whole test, so the difference between the two halves is the running
  // attempt, not the key.
  stage.Feed(KeyChanged{Key{'R'}, true});
  LogIn();
  EXPECT_EQ(TakeSent().back().at(0), "Login");

  link->AfterAuthorize();
  EXPECT_THAT(TakeSent(),
              ElementsAre(ElementsAre("Register", testing::StartsWith("Gedra_"), testing::_, "870000", "1")));
}

TEST_F(Connecting, AnotherVersionOnlyInformsButARefusalEndsIt) {
  socket.Open();
  Deliver({"AuthorizeProcess", "0", "73"});
  EXPECT_FALSE(notices.at(0).hasButton);
  EXPECT_THAT(TakeSent(), IsEmpty());

  Deliver({"AuthorizeProcess", "1", "74"});
  EXPECT_EQ(notices.at(1).text, "<color=#FFE369>OLDVERSION_MESSAGE(73)</color>");
  EXPECT_EQ(TakeSent().at(0).at(0), "Login");
}

TEST_F(Connecting, GivesUpAfterThreeAttemptsOfSevenSeconds) {
  socket.answer = FakeSocket::Answer::Fail;
  link->InitialConnect();
  // Three times seven is 21 seconds, so 20.5 falls just short of the failure.
  Run(20.5);
  EXPECT_EQ(failures, 0);
  Run(10);
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(socket.addresses, ElementsAre(kDefaultAddress, kDefaultAddress, "wss://game.kib.example"));
}

TEST_F(Connecting, WaitsFifteenSecondsForTheLoginOnceAuthorized) {
  link->InitialConnect();
  Run(1);
  Deliver({"AuthorizeProcess", "1", "73"});
  // Poll and wait come to 13.375 seconds after the go-ahead, and the next two pass the fifteenth.
  Run(13);
  EXPECT_EQ(socket.addresses.size(), 1u);
  Run(2);
  EXPECT_EQ(socket.addresses.size(), 2u);
}

TEST_F(Connecting, ALateAddressConnectsButNeverReplacesAGoodSocket) {
  platform.fakeWeb.Stall("ServerAddress");
  LogIn();
  Run(30);
  EXPECT_THAT(socket.addresses, ElementsAre(kDefaultAddress));
  EXPECT_TRUE(link->LoggedIn);
  EXPECT_EQ(opens, 1);
}

TEST_F(Connecting, ComesBackAfterALoss) {
  LogIn();
  socket.Close();
  Run(kOnePoll);
  EXPECT_TRUE(link->Reconnecting);
  EXPECT_FALSE(link->LoggedIn);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(Stage::Find("NetworkIssuesCanvas"));

  Run(4);
  EXPECT_TRUE(link->LoggedIn);
  EXPECT_FALSE(Stage::Find("NetworkIssuesCanvas"));
  EXPECT_FALSE(link->Reconnecting);
  // OnOpen stays at one: coming back from a loss does not raise it again.
  EXPECT_EQ(opens, 1);
}

TEST_F(Connecting, LeavesTheOverlayAfterSixtyAttempts) {
  LogIn();
  socket.answer = FakeSocket::Answer::Fail;
  socket.Close();
  Run(600);
  EXPECT_EQ(socket.addresses.size(), 1u + 60);
  EXPECT_FALSE(link->Reconnecting);
  EXPECT_TRUE(Stage::Find("NetworkIssuesCanvas"));
  // Giving up after a loss raises no ConnectionFailed, unlike a first connection that fails; what
  // remains is the overlay.
  EXPECT_EQ(failures, 0);
}

TEST_F(Connecting, ABlockedLossStartsNothing) {
  LogIn();
  // The fixture's constructor clears this flag, so the test can leave it set.
  Connection::BlockReconnecting = true;
  socket.Close();
  Run(4);
  EXPECT_FALSE(link->LoggedIn);
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(socket.addresses.size(), 1u);
}

TEST_F(Connecting, PassesOnTheFirstTwoFieldsOfTheCountry) {
  socket.Open();
  // A reply without a semicolon sends nothing, and the third field of the other is left out.
  for (const char* reply : {"nowhere", "Spain;ES;more"}) {
    platform.fakeWeb.Serve("/Helpers/country.php", reply);
    link->ReupdateCountry();
    Run(kOnePoll);
  }
  EXPECT_THAT(TakeSent(), ElementsAre(Lines{"CountryUpdate", "Spain", "ES"}));
}

}  // namespace
}  // namespace kib
