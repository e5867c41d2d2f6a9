/*
 * Tests the platform's smaller services and helpers. The service tests share a FakePlatform and
 * move its time on by calling Update. Advert callbacks each append a word to one string, so a
 * single comparison checks which events came, how often and in what order. The JSON, arithmetic
 * and MD5 tests need no platform.
 */
#include <gmock/gmock.h>

#include "platform/arithmetic.hpp"
#include "platform/json.hpp"
#include "platform/md5.hpp"
#include "tests/support/fake_platform.hpp"

namespace kib {
namespace {

using testing::ElementsAre;

class Services : public testing::Test {
 protected:
  // Callbacks are attached before Load, so none can be missed, and one update of the full loading
  // time makes the advert ready to show.
  std::shared_ptr<Advert> LoadedAdvert(AdvertKind kind) {
    auto advert = platform.adverts->Create(kind, "unit");
    advert->Opening.Add([this] { events += "opening "; });
    advert->UserEarnedReward.Add([this] { events += "earned "; });
    advert->Paid.Add([this] { events += "paid "; });
    advert->Closed.Add([this] { events += "closed "; });
    advert->FailedToShow.Add([this](const std::string&) { events += "failed "; });
    advert->Load();
    platform.Update(AdvertService::kLoadSeconds);
    return advert;
  }

  // The update of 0 seconds gives the platform a turn without using up any of the showing time.
  std::shared_ptr<Advert> ShownAdvert(AdvertKind kind) {
    auto advert = LoadedAdvert(kind);
    advert->Show();
    platform.Update(0);
    return advert;
  }

  FakePlatform platform;
  std::string events;
};

TEST_F(Services, RewardComesFirstAndOnlyForAWholeVideo) {
  ShownAdvert(AdvertKind::Rewarded);
  platform.Update(AdvertService::kShowSeconds);
  // Also empties the string, so that the second half starts afresh.
  EXPECT_EQ(std::exchange(events, ""), "opening earned paid closed ");

  ShownAdvert(AdvertKind::Rewarded);
  // Closed before its time is over, the video brings neither the reward nor the payment.
  platform.adverts->Close();
  platform.Update(AdvertService::kShowSeconds);
  EXPECT_EQ(events, "opening closed ");
  EXPECT_FALSE(platform.adverts->Showing());
}

TEST_F(Services, OneAdvertShowsAtATimeAndMayBeDroppedAsItCloses) {
  auto first = ShownAdvert(AdvertKind::Interstitial);
  // Drops the test's reference to the advert while that advert is still calling its handlers, so
  // it has to survive its own event.
  first->Closed.Add([&] { first = platform.adverts->Create(AdvertKind::Interstitial, "unit"); });
  // Fails to show because the first is still up, which gives the "failed" between the other two
  // words.
  ShownAdvert(AdvertKind::Rewarded);
  EXPECT_EQ(platform.adverts->Showing(), first.get());
  platform.Update(AdvertService::kShowSeconds);
  EXPECT_EQ(events, "opening failed closed ");
}

TEST_F(Services, ReviewFlowEndsWhenItsPromptIsClosed) {
  const auto flow = platform.review->RequestReviewFlow();
  // The request has not finished before the first update, so its flow cannot be launched yet.
  EXPECT_EQ(platform.review->LaunchReviewFlow(flow)->error, "InvalidFlow");
  platform.Update(0);
  const auto launch = platform.review->LaunchReviewFlow(flow);
  EXPECT_TRUE(platform.review->IsShowing());
  EXPECT_FALSE(launch->IsDone());
  platform.review->Close();
  EXPECT_TRUE(launch->IsDone());
}

TEST_F(Services, KeyboardServesItsLatestOpener) {
  const auto first = platform.keyboard.Open();
  // Opening again cancels the earlier entry. The Cancel after Done must then leave the second
  // entry as Done.
  auto second = platform.keyboard.Open();
  platform.keyboard.Done();
  platform.keyboard.Cancel();
  EXPECT_EQ(first->status, KeyboardEntry::Status::Cancelled);
  EXPECT_EQ(second->status, KeyboardEntry::Status::Done);
  second = platform.keyboard.Open();
  // The entry's holder keeps the keyboard up; letting go of it hides the keyboard.
  second.reset();
  EXPECT_FALSE(platform.keyboard.Visible());
}

TEST_F(Services, OnlyWebAddressesAreOpened) {
  for (const char* address : {"file:///etc/passwd", "--help", "https://", "http:///x", "https://a.example/ b",
                              "javascript:alert(1)", "https://a.example/?a=1&b=2"}) {
    ThisDevice().OpenAddress(address);
  }
  EXPECT_THAT(platform.fakeDevice.openedAddresses, ElementsAre("https://a.example/?a=1&b=2"));
}

TEST(Json, KeepsOrderAndEscapes) {
  // "Z" stands before "A" to show that entries are not sorted.
  const Json::Dictionary rules{{"Z", "a\"b\n"}, {"A", "é"}};
  EXPECT_EQ(Json::WriteDictionary(rules), R"({"Z":"a\"b\n","A":"é"})");
  EXPECT_EQ(Json::ReadDictionary(Json::WriteDictionary(rules)), rules);
  EXPECT_EQ(Json::WriteDictionary({}), "{}");
  EXPECT_EQ(Json::WriteList({"a", "b"}), R"(["a","b"])");
  // A list gives texts only: the number becomes "12" and null an empty text.
  EXPECT_THAT(Json::ReadList(R"(["a", 12, null])"), ElementsAre("a", "12", ""));
  EXPECT_EQ(Json::ValueOf(Json::ReadDictionaries(R"([{"Name": "English"}])").at(0), "Name"), "English");
}

TEST(Json, RefusesOtherForms) {
  // The first is nested so deeply that a parser calling itself for each bracket could run out of
  // stack; it must end in an exception instead.
  for (const auto& text : {std::string(100'000, '['), {"[1"}, {"{}"}, {"[[]]"}, {}}) {
    EXPECT_THROW(Json::ReadList(text), std::runtime_error);
  }
}

TEST(Arithmetic, GivesOnlyWholeNumbers) {
  EXPECT_EQ(EvaluateInteger("(3 + 1) * 4 - 18"), -2);
  // Halves, divisions by zero and results beyond int are refused: 2147483647 + 1 is one more than
  // int holds.
  for (const char* expression : {"", "2 *", "%n", "1 / 2", "1 / 0", "0 / 0", "2147483647 + 1"}) {
    EXPECT_THROW(EvaluateInteger(expression), std::invalid_argument) << expression;
  }
}

// The first byte is below 16 and still needs two digits.
TEST(Md5, KeepsLeadingZeros) { EXPECT_EQ(Md5("a"), "0cc175b9c0f1b6a831c399e269772661"); }

}  // namespace
}  // namespace kib
