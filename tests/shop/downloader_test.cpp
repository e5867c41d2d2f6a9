/*
 * Checks the download of shop media: a desktop first fetches one archive, then a listing names the
 * files, and those missing or of the wrong length are fetched one by one. BeginCheck starts a run,
 * Check also waits for its end, and the tests compare the requests made with the files stored.
 * Completed says that a run has ended and Success how, so a run can be complete without success.
 */
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/windows/message_box.hpp"
#include "shop/media/external_downloader.hpp"
#include "shop/media/external_downloader_indicator.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/support/make_zip.hpp"

namespace kib {
namespace {

using testing::_;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

class Downloader : public ClientTest {
 protected:
  /// A phone fetches no package.
  void StartOnDesktop() {
    platform.configuration.kind = PlatformKind::Windows;
    StartServices(*this);
  }

  /// As at a new start of the game.
  void BeginCheck() {
    // Completed is static and survives an earlier run. Left true, it would end the wait in Check
    // at once.
    ExternalDownloader::Completed = false;
    web.requested.clear();
    AddExternalDownloader(MainCanvas());
    RunFrames(1);
    ExternalDownloader::instance->StartCheck();
  }
  void Check() {
    BeginCheck();
    RunUntil([] { return ExternalDownloader::Completed; }, 120);
    RunFrames(2);
  }

  FakeWeb& web = platform.fakeWeb;
  std::map<std::string, std::string>& stored = platform.fakeFiles.contents;
};

TEST_F(Downloader, FetchesThePackageOnceAndLaterOnlyWhatChanged) {
  LocalHosts hosts(*this);
  StartOnDesktop();
  Check();
  EXPECT_THAT(web.requested, ElementsAre(testing::EndsWith("storemaster.zip"), testing::EndsWith("index.php")));
  EXPECT_FALSE(stored.contains("storemaster.zip"));
  EXPECT_TRUE(ExternalDownloader::Success);
  EXPECT_FALSE(ExternalDownloader::instance || Stage::Find<ExternalDownloaderIndicator>());

  Check();
  EXPECT_THAT(web.requested, SizeIs(1));

  const auto whole = stored;
  // Ten bytes do not match the listed length, so this file alone is asked for again.
  stored.at("Cards/3.bytes").resize(10);
  Check();
  EXPECT_THAT(web.requested, ElementsAre(_, testing::EndsWith("/Cards/3.bytes")));
  EXPECT_TRUE(stored == whole);
}

TEST_F(Downloader, AHostileHostGetsNothingOutsideTheMediaFolders) {
  StartOnDesktop();
  // Of these entries just Cards/1.b lies in a folder below the root. The others climb out, are
  // absolute or have no folder.
  web.Serve("storemaster.zip", MakeZip({{"../up.txt", "x"}, {"/etc/a.b", "x"}, {"top.txt", "x"}, {"Cards/1.b", "1"}}));
  // Answers file requests with 18 characters where the listing gives a length of 1, which would
  // push an unbounded percentage past 100.
  web.Serve("StoreItemsMaster/", "longer than listed");
  web.Serve("index.php",
            "../a/b,0,1\n/a/b,0,1\na\\b/c,0,1\nCards/../../b,0,1\ntop,0,1\nCards/2,0\nCards/3,0,many\n"
            "Cards/a b?.c,0,1\nCards/4,0,1\n");
  FrameBegins.Add([](float) { EXPECT_LE(ExternalDownloader::PercentCompleted, 100); });
  Check();
  EXPECT_THAT(stored, ElementsAre(Pair("Cards/1.b", "1"), Pair("Cards/4", _), Pair("Cards/a b?.c", _)));
  // The name is stored as listed but escaped in the address, where a bare ? would begin the query.
  EXPECT_EQ(web.CountRequests("/Cards/a%20b%3F.c"), 1);
  EXPECT_TRUE(ExternalDownloader::Success);
}

TEST_F(Downloader, GivesUpOnADamagedOrStalledPackage) {
  StartOnDesktop();
  web.Stall("storemaster.zip");
  BeginCheck();
  RunUntil([&] { return web.CountRequests("storemaster.zip") == 2; }, 7);
  // The stalled request was given up and repeated within 7 seconds. The broken archives that
  // follow use up the remaining attempts, six in all.
  web.Serve("storemaster.zip", "no archive");
  RunUntil([] { return ExternalDownloader::Completed; }, 30);
  EXPECT_EQ(web.CountRequests("storemaster.zip"), 6);
  EXPECT_THAT(stored, IsEmpty());
  EXPECT_EQ(Settings().GetInt("FilesReady"), 1);
}

TEST_F(Downloader, SkipsAFileThatCannotBeFetched) {
  SignIn(*this);
  web.Serve("index.php", "Cards/lost,0,1\nCards/found,0,1");
  web.Serve("found", "1");
  Check();
  EXPECT_EQ(web.CountRequests("lost"), 4);
  RunUntilShown("Code 404 / lost");
  EXPECT_THAT(stored, ElementsAre(Pair("Cards/found", "1")));
  EXPECT_THAT(Sent("ExternalDownloaderResults"), ElementsAre(ElementsAre("1", _, "True")));
}

TEST_F(Downloader, RestartsFourTimesAfterAStorageError) {
  SignIn(*this);
  web.Serve("StoreItemsMaster/", "Cards/1,0,1");
  platform.fakeFiles.failWrites = true;
  Check();
  // One report for the first run and one for each of the four restarts, yet a single box at the
  // end.
  EXPECT_THAT(Sent("ExternalDownloaderResults"), testing::AllOf(SizeIs(5), Each(ElementsAre("0", _, _))));
  EXPECT_THAT(Stage::FindAll<MessageBox>(), SizeIs(1));
  Press("OK");
  EXPECT_TRUE(ThisDevice().IsQuitRequested());
  TakeErrors();
}

TEST_F(Downloader, TheShopOpensOnceTheCheckHasEndedEvenWithoutAListing) {
  web.Stall("index.php");
  StartAtMenu(*this);
  Press("Shop");
  Run(1);
  EXPECT_EQ(Stage::LoadedScene(), SceneIndex::kMenu);
  EXPECT_THAT(Stage::FindAll<ExternalDownloaderIndicator>(), SizeIs(1));

  RunUntilShown("Download failed", 40);
  Press("Got it");
  // The run has ended without success, and its end is enough to let the shop open.
  EXPECT_FALSE(ExternalDownloader::Success);
  Run(1);
  Press("Shop");
  RunUntilScene(SceneIndex::kShop);
}

}  // namespace
}  // namespace kib
