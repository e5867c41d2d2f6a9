#include <filesystem>
#include <fstream>

#include "tests/standin/host_test.hpp"

namespace kib::standin {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class Web : public HostTest {
 protected:
  void Share(const std::string& path, const std::string& content) {
    // A file stream doesn't create folders, so they are made first. The stream is a temporary,
    // closed at the end of its statement, so the content is on disk before the next Get.
    const std::filesystem::path file = folder / ("share/" + path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
  }
};

TEST_F(Web, ServesItsMediaAndNothingElse) {
  Share("kib-standin/media/Audio/A tune.mp3", "12345");
  Share("kib-standin/secret.png", "secret");
  // Each listed line ends with the size, here 5 for "12345".
  EXPECT_EQ(standIn->Get("/Helpers/StoreItemsMaster/index.php").body, "Audio/A tune.mp3,0,5\n");
  EXPECT_EQ(standIn->Get("/Helpers/StoreItemsMaster/Audio/A%20tune.mp3").body, "12345");
  EXPECT_EQ(standIn->Get("/Helpers/fetchstorefile.php?file=Audio/A%20tune.mp3").body, "12345");

  // The secret file does exist beside the media folder, so its 404 comes from a refusal and not
  // from a missing file. The encoded dots check that decoding happens before the path is judged.
  for (const std::string& path : Lines{"/Helpers/StoreItemsMaster/../secret.png", "/Helpers/StoreItemsMaster/Audio",
                                       "/Helpers/fetchstorefile.php?file=%2e%2e/secret.png",
                                       "/Helpers/fetchstorefile.php?file=" + folder / "accounts.sqlite",
                                       "/Helpers/flag.php?ID=../secret", "/", ""}) {
    EXPECT_EQ(standIn->Get(path).status, 404) << path;
  }
}

TEST_F(Web, JoinsALanguagesTablesAndFallsBackToEnglish) {
  Share("kib/texts/a.txt", "A=one");
  Share("kib/texts/b.txt", "B=two");
  Share("kib-standin/languages/spanish/a.txt", "A=uno");
  // Spanish has a table of its own, so B is not filled in from English. German has none and gets
  // all the English tables, joined in name order with a line break after each.
  EXPECT_EQ(standIn->Get("/Helpers/Translations/fetchlanguage.php?language=ES").body, "A=uno\n");
  EXPECT_EQ(standIn->Get("/Helpers/Translations/fetchlanguage.php?language=DE").body, "A=one\nB=two\n");
}

TEST_F(Web, PollCountsEachVoterOnce) {
  EXPECT_EQ(standIn->Get("/Helpers/polldata.php?o=1&n=QWRh").body, "Voted");
  // The same voter again: the vote moves from option 1 to option 2 instead of adding one. Option 9
  // is refused, so the total stays 1.
  EXPECT_EQ(standIn->Get("/Helpers/polldata.php?o=2&n=QWRh").body, "Voted");
  EXPECT_NE(standIn->Get("/Helpers/polldata.php?o=9&n=Qm8=").body, "Voted");
  EXPECT_THAT(standIn->Get("/Helpers/polldata.php").body,
              AllOf(HasSubstr("[Count1]0\n"), HasSubstr("[Count2]1\n"), EndsWith("[Count]1")));
}

}  // namespace
}  // namespace kib::standin
