#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "match/game_scene.hpp"
#include "menu/vok_game.hpp"
#include "platform/web_request.hpp"
#include "services/texture_downloader.hpp"
#include "services/translator.hpp"
#include "shop/media/external_downloader.hpp"
#include "tests/faults/fault_test.hpp"

namespace kib {
namespace {

constexpr int kOk = 200;
constexpr int kWaitForMedia = 60;
constexpr double kPatience = 120;

struct WebFault {
  const char* name;
  /// Given what a sound host would answer. It runs every frame until the transfer is done.
  void (*answer)(WebTransfer& transfer, std::string sound, Random& random);

  friend void PrintTo(const WebFault& fault, std::ostream* out) { *out << fault.name; }
};

constexpr WebFault kFaults[] = {
    {"Down", [](WebTransfer& transfer, std::string, Random&) { transfer.Fail("Couldn't connect to server"); }},
    {"Silent", [](WebTransfer&, std::string, Random&) {}},
    {"Slow",
     [](WebTransfer& transfer, std::string sound, Random& random) {
       // Each frame draws anew, so an answer takes around eighty frames on average.
       if (random.Int(0, 80) == 0) transfer.Answer(kOk, std::move(sound));
     }},
    {"Failing", [](WebTransfer& transfer, std::string, Random&) { transfer.Answer(503, "retry=later"); }},
    {"Empty", [](WebTransfer& transfer, std::string, Random&) { transfer.Answer(kOk, ""); }},
    {"SignInPage",
     [](WebTransfer& transfer, std::string, Random&) {
       // With status 200, only the body tells this page from a sound answer.
       transfer.Answer(kOk, "<html lang=\"en\">\n<a href=\"/sign-in\">Rooms 1,2,3; sign in first</a>\n</html>");
     }},
    {"Noise",
     [](WebTransfer& transfer, std::string, Random& random) {
       std::string noise(4096, 0);
       for (char& byte : noise) byte = static_cast<char>(random.Next());
       transfer.Answer(kOk, std::move(noise));
     }},
    {"HalfFiles",
     [](WebTransfer& transfer, std::string sound, Random&) {
       // Half a table of texts is a table, and is not filled up from the built-in one.
       const bool spared = Contains(transfer.url, "fetchlanguage.php") || transfer.url.ends_with("index.php");
       // Whole-number division: a body of 9 bytes is cut to its first 4.
       transfer.Answer(kOk, sound.substr(0, spared ? sound.size() : sound.size() / 2));
     }},
};

class FaultyWebHost : public FaultTest, public testing::WithParamInterface<WebFault> {
 protected:
  void SetUp() override {
    platform.fakeWeb.Handle(Config().webHost, [this](WebTransfer& transfer) {
      const auto [sound, isNew] = soundAnswers_.try_emplace(transfer.url);
      // `Get` wants the address without the host in front.
      if (isNew) sound->second = hosts.standIn.Get(transfer.url.substr(Config().webHost.size())).body;
      GetParam().answer(transfer, sound->second, random);
    });
  }

 private:
  std::map<std::string, std::string> soundAnswers_;
};

TEST_P(FaultyWebHost, LeavesAGameWithTextsAndCardBacks) {
  client.Start();
  RunUntilShown("Choose your name", kPatience);
  // The profile is filled in directly, and must be in place before `ProfileCreated` is called.
  Connection::registerDatas = {PendingProfile::Kind::Register, "Ann", 1};
  Connection::instance->NeedRegister = true;
  VokGame::instance->ProfileCreated();
  RunUntil([] { return IsLoggedIn(); }, kPatience);
  // A slow host takes many minutes over the media, and the game does not wait for them.
  for (int second = 0; second < kWaitForMedia && !ExternalDownloader::Completed; ++second) Run(1);
  VokGame::instance->PollButtonClicked();
  VokGame::instance->OptionsClicked();
  Run(3);
  EXPECT_FALSE(Shows("???"));

  OpenLobby("", 1);
  VokGame::instance->SendStartRequest(false);
  RunUntil([] { return GameScene::instance && GameScene::MatchInitialized; }, kPatience);
  EXPECT_FALSE(Shows("???"));
  for (const int skin : {0, 1}) EXPECT_TRUE(TextureDownloader::CardBack(skin)) << skin;
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultyWebHost, testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kib
