/*
 * Checks which media files a client asks the hosts for, and that its folder ends up equal to the
 * served one. RunCheck runs the client once and collects the requested paths, then
 * MissingOrDamaged compares the contents on disk. The data folder belongs to the client object and
 * outlives each run, so later runs build on what earlier ones left.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/files.hpp"
#include "tests/journey/running_client.hpp"

namespace kib {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

constexpr char kListing[] = "/Helpers/StoreItemsMaster/index.php";
constexpr char kBack[] = "/Helpers/StoreItemsMaster/Cards/3.bytes";

class Media : public testing::Test {
 protected:
  /// Runs the client until its badge has gone, and gives what it asked for. A slow answer may be asked for twice.
  std::set<std::string> RunCheck(const std::string& platform) {
    ann.Start({"--platform", platform});
    ann.SetSpeed(RunningClient::kHurriedSpeed);
    std::set<std::string> requests;
    ann.WaitUntil("the end of the check", [&] {
      // Needs the listing from an earlier pass, as a screen without a percentage alone does not
      // prove that the check has begun.
      const bool over = requests.contains(kListing) && !ann.Shows(" %");
      for (std::string& path : hosts.TakeMediaRequests()) requests.insert(std::move(path));
      return over;
    });
    ann.Quit();
    return requests;
  }

  std::vector<std::string> MissingOrDamaged() const {
    const fs::path served = DataPath("../kib-standin/media");
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(served)) {
      const std::string name = entry.path().lexically_relative(served);
      // ContentOf gives an empty text for a missing file, so one comparison finds both kinds.
      if (entry.is_regular_file() && ContentOf(ann.Path("media/" + name)) != ReadFile(entry.path())) {
        names.push_back(name);
      }
    }
    return names;
  }

  RunningHosts hosts;
  RunningClient ann{hosts, "Ann"};
};

TEST_F(Media, ThePackageIsFetchedOnceAndLaterOnlyAFileThatWasCutShort) {
  using Paths = std::set<std::string>;
  EXPECT_EQ(RunCheck("windows"), (Paths{"/Helpers/storemaster.zip", kListing}));
  EXPECT_THAT(MissingOrDamaged(), IsEmpty());
  EXPECT_EQ(RunCheck("windows"), Paths{kListing});

  fs::resize_file(ann.Path("media/Cards/3.bytes"), 10);
  EXPECT_EQ(RunCheck("android"), (Paths{kListing, kBack}));
  EXPECT_THAT(MissingOrDamaged(), IsEmpty());
}

TEST_F(Media, AKillInTheMiddleOfASaveOrAnOddValueLosesNeitherTheKeyNorAFile) {
  fs::create_directories(ann.Path("media/Cards"));
  ann.Start();
  ann.MakeProfile();
  ann.Press("PhoneMainButtons/Options");
  ann.WaitUntil("the volume", [&] { return ann.CanPress("Slider"); });
  const std::string key = ann.PlayerKey();
  // The prefix matches settings.json and longer names such as the "settings.json." leftovers
  // looked for at the end.
  ann.KillAtWrite(".", "settings.json", "tap Slider");

  // Emptied so that the next run has files to write; the folder must exist for KillAtWrite to
  // watch it.
  fs::remove_all(ann.Path("media/Cards"));
  fs::create_directories(ann.Path("media/Cards"));
  ann.Start();
  ann.KillAtWrite("media/Cards", "", fmt::format("speed {}", RunningClient::kHurriedSpeed));
  ASSERT_THAT(MissingOrDamaged(), testing::Not(IsEmpty()));

  // Drops the requests of the killed runs. A listing among them would let RunCheck think its own
  // check was over too early.
  hosts.TakeMediaRequests();
  RunCheck("android");
  EXPECT_THAT(MissingOrDamaged(), IsEmpty());
  EXPECT_EQ(ann.PlayerKey(), key);
  auto settings = nlohmann::json::parse(ReadFile(ann.Path("settings.json")));
  settings["Tut"] = true;
  ReplaceFile(ann.Path("settings.json"), settings.dump());
  ann.Start();
  ann.LogIn();
  EXPECT_THAT(ListFiles(ann.Path(".")), testing::Each(testing::Not(testing::HasSubstr("settings.json."))));
  EXPECT_THAT(ann.Log(), testing::HasSubstr(R"(left out: "Tut")"));
}

}  // namespace
}  // namespace kib
