/*
 * Tests what is kept on disk: settings, downloaded media, the log and the reading of zip archives.
 * Each test has a fresh folder, and the fixture collects the warnings logged meanwhile. Settings
 * are mostly written by letting a SettingsFile go out of scope and checked by opening a second one
 * on the same path. Several tests plant links or pipes, kill a process while it saves, or swap
 * names from a second thread, to show that files outside stay as they were and that the player's
 * key is not lost.
 */
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/log.hpp"
#include "platform/desktop/folder_storage.hpp"
#include "platform/desktop/settings_file.hpp"
#include "platform/files.hpp"
#include "platform/zip.hpp"
#include "tests/support/make_zip.hpp"
#include "tests/support/temp_folder.hpp"

namespace kib {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Not;

// Mode 0600.
constexpr auto kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

class Storage : public testing::Test {
 protected:
  Storage() {
    Log::LineWritten().Add(listener_, [this](Log::Level level, std::string_view line) {
      // Other levels are left out, so that tests can compare the warnings exactly.
      if (level == Log::Level::Warning) warnings.emplace_back(line);
    });
  }

  TempFolder folder;
  std::string path = folder / "settings.json";
  /// Those logged while the test runs.
  std::vector<std::string> warnings;

 private:
  struct Listener : Tracked {
  } listener_;
};

TEST_F(Storage, SettingsKeepTheirTypesAcrossRuns) {
  {
    SettingsFile settings(path);
    settings.SetString("MyName", "Žofia \"Z\"\n");
    settings.SetString("Volume", "1");
    settings.SetInt("Sort", -2);
    settings.SetFloat("Delay", 2);
    settings.SetInt("Gone", 1);
    settings.DeleteKey("Gone");
  }
  const SettingsFile settings(path);
  EXPECT_EQ(settings.GetString("MyName"), "Žofia \"Z\"\n");
  // The value was stored as the text "1", and a text is not turned into a number, so the fallback
  // comes back.
  EXPECT_EQ(settings.GetInt("Volume", 7), 7);
  EXPECT_EQ(settings.GetInt("Sort"), -2);
  EXPECT_EQ(settings.GetFloat("Delay"), 2);
  EXPECT_FALSE(settings.HasKey("Gone"));
  EXPECT_EQ(fs::status(path).permissions(), kOwnerOnly);
}

// Follows the clock of the retries. The first save fails as its folder is missing; 4 seconds later
// nothing is tried even though the folder now exists, and with 1 more second, 5 in all, the file
// appears.
TEST_F(Storage, SettingsSaveThemselvesAndTryAgainAfterAFailure) {
  const std::string nested = folder / "later/settings.json";
  SettingsFile settings(nested);
  settings.SetString("MyToken", "key");
  settings.Update(0.01);
  // Saving goes on in the background, so each step waits for it before looking at the disk.
  settings.Wait();
  fs::create_directory(folder / "later");
  settings.Update(4);
  settings.Wait();
  EXPECT_FALSE(FileExists(nested));
  settings.Update(1);
  settings.Wait();
  EXPECT_EQ(SettingsFile(nested).GetString("MyToken"), "key");
  settings.DeleteAll();
  settings.Update(1);
  settings.Wait();
  EXPECT_FALSE(SettingsFile(nested).HasKey("MyToken"));
}

TEST_F(Storage, UnreadableSettingsAreSetAsideForTheOwnerAlone) {
  // The first breaks off inside a string; the second is sound JSON but a list, not a dictionary.
  for (const char* content : {R"({"MyToken": "ke)", "[1]"}) {
    std::ofstream(path) << content;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    // Lives for this statement only: it loads, sets the bad file aside, and saves the new value as
    // it is destroyed.
    SettingsFile(path).SetInt("Fresh", 1);
  }
  EXPECT_EQ(ReadFile(path + ".unreadable"), R"({"MyToken": "ke)");
  // The earlier file keeps its name and the next one gets a number, so no set-aside file is lost.
  EXPECT_EQ(ReadFile(path + ".unreadable-2"), "[1]");
  for (const char* aside : {".unreadable", ".unreadable-2"}) {
    // Others could read the file before. Set aside it may still hold a key, so its mode is
    // narrowed.
    EXPECT_EQ(fs::status(path + aside).permissions(), kOwnerOnly) << aside;
  }
  EXPECT_EQ(SettingsFile(path).GetInt("Fresh"), 1);
}

// Mixes plain values with ones that no setting can hold. 99999999999 is beyond int, 1e39 beyond
// float, whose limit is near 3.4e38, and -1e400 beyond even double. "Motto" holds similar digits
// inside a text and must come through untouched.
TEST_F(Storage, AnOddValueLeavesOutOnlyItsOwnSetting) {
  ReplaceFile(path, R"({"MyToken": "key", "Tut": true, "Sort": -2, "SoundVolume": "loud", "Delay": 0.5,
                        "Banned": [1], "Coins": {"a": 1}, "Count": 99999999999, "ForceLogin": 1, "Nothing": null,
                        "Wide": 1e39, "Wider": -1e400, "Motto": "1e400 \"-2e999\""})");
  const SettingsFile settings(path);
  EXPECT_EQ(settings.GetString("MyToken"), "key");
  EXPECT_EQ(settings.GetInt("Sort"), -2);
  EXPECT_EQ(settings.GetInt("ForceLogin"), 1);
  EXPECT_EQ(settings.GetFloat("Delay"), 0.5f);
  // "loud" is a proper text setting, so it is kept and only the question for a float falls back.
  EXPECT_EQ(settings.GetFloat("SoundVolume", 0.25f), 0.25f);
  EXPECT_EQ(settings.GetString("Motto"), R"(1e400 "-2e999")");
  for (const char* odd : {"Tut", "Banned", "Coins", "Count", "Nothing", "Wide", "Wider"}) {
    EXPECT_FALSE(settings.HasKey(odd)) << odd;
  }
  // One warning names all odd settings but not null, which is left out silently, and it must not
  // give away the key's value.
  EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr(R"("Banned", "Coins", "Count", "Tut", "Wide", "Wider")"),
                                          Not(HasSubstr("key")))));
  EXPECT_FALSE(FileExists(path + ".unreadable"));
}

// One bad entry must not cost the player the rest, but a key that cannot be decoded does set the
// whole file aside.
TEST_F(Storage, AnUndecodableEntryIsLeftOutWithOneWarningUnlessItIsThePlayerKey) {
  using namespace std::string_literals;
  // In turn: a UTF-8 sequence cut short, a raw control character, an unknown escape, half a
  // surrogate pair, an overlong sequence, a zero byte, and a bad byte in a name. The s suffix
  // keeps the text from ending at the zero byte.
  const std::string undecodable =
      "\"Motto\": \"caf\xc3\", \"Name\": \"Ann\x01\", \"Quoted\": \"a\\qb\", "
      "\"Half\": \"\\ud800\", \"Long\": \"\xc0\xaf\", \"Nul\": \"a\0b\", \"Bad\xfe\": 3, "
      "\"Banned\": [\"\xff\", {\"\xff\": 1}]"s;
  ReplaceFile(path, fmt::format(R"({{"MyToken": "key", {}, "Sort": -2, "MyName": "Žofia"}})", undecodable));
  {
    const SettingsFile settings(path);
    EXPECT_EQ(settings.GetString("MyToken"), "key");
    EXPECT_EQ(settings.GetInt("Sort"), -2);
    EXPECT_EQ(settings.GetString("MyName"), "Žofia");
    EXPECT_EQ(settings.All().size(), 3u);
  }
  ASSERT_EQ(warnings.size(), 2u);
  // Names the entries but not their values, which could be private.
  EXPECT_THAT(warnings[0],
              AllOf(HasSubstr("could not be decoded"), HasSubstr(R"("Motto", "Name", "Quoted", "Half", "Long", "Nul")"),
                    HasSubstr("Bad"), Not(HasSubstr("caf")), Not(HasSubstr("Ann"))));
  // Bad bytes inside a list do not matter, since a list is left out for its kind anyway.
  EXPECT_THAT(warnings[1], AllOf(HasSubstr("odd kind"), HasSubstr("Banned")));
  EXPECT_FALSE(FileExists(path + ".unreadable"));

  const std::string lostKey = "{\"Sort\": -2, \"MyToken\": \"k\xff\"}";
  ReplaceFile(path, lostKey);
  // "Sort" could be decoded, but nothing is taken over from a file whose key is lost.
  EXPECT_FALSE(SettingsFile(path).HasKey("Sort"));
  EXPECT_EQ(ReadFile(path + ".unreadable"), lostKey);
}

// Fifty megabytes take far longer to write than a frame may last, so Update must leave the work to
// the background.
TEST_F(Storage, ASaveOfALargeFileHoldsNoFrame) {
  const std::string huge(50 << 20, 'x');
  ReplaceFile(path, fmt::format(R"({{"Huge": "{}", "MyToken": "key"}})", huge));
  SettingsFile settings(path);
  std::chrono::steady_clock::duration longest{};
  for (int frame = 0; frame < 40; ++frame) {
    settings.SetInt("Count", frame);
    const auto start = std::chrono::steady_clock::now();
    // Forty steps of 0.2 make 8 seconds of game time, enough for saves to fall due within the
    // loop. Only Update is measured.
    settings.Update(0.2);
    longest = std::max(longest, std::chrono::steady_clock::now() - start);
  }
  EXPECT_LT(longest, std::chrono::milliseconds(50));
  settings.Wait();
  // Read while `settings` is still alive, so the file cannot come from its destructor.
  const SettingsFile saved(path);
  EXPECT_EQ(saved.GetInt("Count"), 39);
  EXPECT_EQ(saved.GetString("MyToken"), "key");
  EXPECT_EQ(saved.GetString("Huge"), huge);
}

// Unreadable content is set aside with its link, and readable content is taken over. In both cases
// the next save puts a regular file in the link's place, and the file outside keeps content and
// mode.
TEST_F(Storage, TheSettingsChangeNoFileThatTheyReachThroughALink) {
  enum class Link { Symbolic, Hard };
  const std::string outside = folder / "outside";
  for (const auto& [link, content] : {std::pair{Link::Symbolic, "not settings"},
                                      {Link::Hard, "not settings"},
                                      {Link::Symbolic, R"({"MyToken": "key"})"}}) {
    const bool readable = content[0] == '{';
    for (const std::string& name : ListFiles(folder.Path())) fs::remove(folder / name);
    ReplaceFile(outside, content);
    // Mode 0604, so that narrowing it to the owner by way of the link would show.
    fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    link == Link::Symbolic ? fs::create_symlink(outside, path) : fs::create_hard_link(outside, path);
    {
      SettingsFile settings(path);
      EXPECT_EQ(settings.GetString("MyToken"), readable ? "key" : "") << content;
      settings.SetInt("Fresh", 1);
    }
    EXPECT_EQ(ReadFile(outside), content);
    EXPECT_EQ(fs::status(outside).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read)
        << content;
    EXPECT_EQ(SettingsFile(path).GetInt("Fresh"), 1);
    EXPECT_EQ(fs::symlink_status(path).type(), fs::file_type::regular);
    EXPECT_EQ(FileExists(path + ".unreadable"), !readable);
  }
}

TEST_F(Storage, APipeInPlaceOfTheSettingsIsNotWaitedFor) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // Runs on another thread, so that a blocked open ends in a failure and not in a test that hangs.
  auto opened = std::async(std::launch::async, [&] {
    SettingsFile settings(path);
    settings.SetString("MyToken", "key");
    settings.Save();
    return std::make_pair(settings.Problem(), settings.GetString("MyToken"));
  });
  if (opened.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
    // A writer lets the reader go, so that the test can end.
    close(open(path.c_str(), O_WRONLY | O_NONBLOCK));
    FAIL() << "It waited for a writer";
  }
  const auto [problem, key] = opened.get();
  EXPECT_THAT(problem, HasSubstr("not a regular file"));
  // The settings still work in memory for this run.
  EXPECT_EQ(key, "key");
  EXPECT_TRUE(fs::is_fifo(path));
  EXPECT_THROW(ReadFile(path), std::system_error);
}

// Kills a child in the midst of endless saves, a hundred times. Whatever the moment, the key must
// be readable and the next opening must clear away the drafts.
TEST_F(Storage, KillWhileSavingLosesNoKeyAndLeavesNoDraftForLong) {
  SettingsFile(path).SetString("MyToken", "key");
  int draftsLeft = 0;
  for (int round = 0; round < 100; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsFile settings(path);
      for (int count = 0;; ++count) {
        settings.SetInt("Count", count);
        settings.Save();
      }
    }
    // From 0.5 to 10 milliseconds: round 0 waits 500 microseconds, round 19 waits 10,000, and
    // round 20 starts over.
    usleep((round % 20 + 1) * 500);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // Looks before the settings are opened again, since that removes the drafts. A draft holds the
    // key too, so it must be the owner's alone from the start.
    for (const std::string& name : ListFiles(folder.Path())) {
      if (name == "settings.json") continue;
      ++draftsLeft;
      EXPECT_EQ(fs::status(folder / name).permissions(), kOwnerOnly) << name;
    }
    ASSERT_EQ(SettingsFile(path).GetString("MyToken"), "key");
    ASSERT_THAT(ListFiles(folder.Path()), ElementsAre("settings.json"));
  }
  // Else this tried nothing.
  EXPECT_GT(draftsLeft, 0);
}

TEST_F(Storage, MediaAreWrittenReplacedAndDeleted) {
  FolderStorage media(folder / "media");
  EXPECT_FALSE(media.HasFolder("Audio"));
  EXPECT_EQ(media.Size("Audio/Pack/a..b.mp3"), std::nullopt);
  // Two dots within a name are no step upwards and are allowed.
  media.Write("Audio/Pack/a..b.mp3", "a longer one");
  media.Write("Audio/Pack/a..b.mp3", "short");
  EXPECT_TRUE(media.HasFolder("Audio"));
  // The new content is shorter; 5 shows that no tail of the old one is left.
  EXPECT_EQ(media.Size("Audio/Pack/a..b.mp3"), 5);
  EXPECT_EQ(media.Read("Audio/Pack/a..b.mp3"), "short");
  EXPECT_THROW(media.Write("Audio/Pack", "a folder is in the way"), std::system_error);
  // The failed write has left no draft behind.
  EXPECT_THAT(ListFiles(folder / "media/Audio"), testing::IsEmpty());
  media.Delete("Audio/Pack/a..b.mp3");
  // Deleting what is already gone is no error.
  media.Delete("Audio/Pack/a..b.mp3");
  EXPECT_EQ(media.Read("Audio/Pack/a..b.mp3"), std::nullopt);
}

TEST_F(Storage, NoPathLeavesTheMediaFolder) {
  ReplaceFile(path, "secret");
  FolderStorage media(folder / "media");
  // Creates Cards, so that the path going up through it has a real folder to start from.
  media.Write("Cards/0.bytes", "");
  // An absolute path, steps upwards with either slash, the media folder itself, and a name with a
  // zero byte, whose length is given because the text would otherwise end there.
  const std::string hostile[] = {path, "../settings.json", "Cards/../../settings.json", "..\\settings.json", "..", ".",
                                 "",   {"a\0b", 3}};
  for (const auto& name : hostile) {
    EXPECT_THROW(media.Write(name, "x"), std::invalid_argument) << name;
    EXPECT_THROW(media.Read(name), std::invalid_argument) << name;
    EXPECT_THROW(media.Delete(name), std::invalid_argument) << name;
  }
  EXPECT_EQ(ReadFile(path), "secret");
}

// A folder that is a link counts as missing: reads give nothing, writes throw, deletes do nothing.
// A file that is a link also reads as missing, but writing replaces the link and deleting removes
// just the link.
TEST_F(Storage, NoLinkLeadsOutOfTheMediaFolder) {
  const std::string outside = folder / "outside";
  ReplaceFile(outside, "theirs");
  fs::create_directories(folder / "media/Audio");
  fs::create_symlink(folder.Path(), folder / "media/Cards");
  fs::create_symlink(outside, folder / "media/Audio/call.mp3");
  FolderStorage media(folder / "media");

  EXPECT_FALSE(media.HasFolder("Cards"));
  EXPECT_EQ(media.Read("Cards/outside"), std::nullopt);
  EXPECT_EQ(media.Size("Cards/outside"), std::nullopt);
  EXPECT_THROW(media.Write("Cards/outside", "ours"), std::system_error);
  media.Delete("Cards/outside");
  EXPECT_EQ(media.Read("Audio/call.mp3"), std::nullopt);
  media.Write("Audio/call.mp3", "ours");
  EXPECT_EQ(ReadFile(outside), "theirs");
  EXPECT_EQ(media.Read("Audio/call.mp3"), "ours");
  media.Delete("Audio/call.mp3");
  EXPECT_TRUE(FileExists(outside));
  EXPECT_THAT(ListFiles(folder.Path()), ElementsAre("outside"));
}

// A check of the path followed by an open would leave a gap in which the name can become a link.
// The planter keeps hitting that gap while the test reads, writes and deletes.
TEST_F(Storage, NoLinkPlantedBetweenALookAndItsUseLeadsOut) {
  const std::string outside = folder / "outside";
  fs::create_directories(outside);
  ReplaceFile(outside + "/0.bytes", "theirs");
  FolderStorage media(folder / "media");
  media.Write("Cards/0.bytes", "ours");
  media.Write("Audio/call.mp3", "ours");
  // Each name swaps places with a link to the outside, over and over, each time in one step.
  fs::create_symlink(outside, folder / "media/CardsLink");
  fs::create_symlink(outside + "/0.bytes", folder / "media/Audio/callLink");
  const std::pair<std::string, std::string> swaps[] = {
      {folder / "media/Cards", folder / "media/CardsLink"},
      {folder / "media/Audio/call.mp3", folder / "media/Audio/callLink"}};
  std::atomic<bool> done = false;
  std::thread planter([&] {
    while (!done) {
      // Swaps both names in one step, so each exists at all times and is either ours or the link.
      for (const auto& [name, link] : swaps) renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
    }
  });

  int reads = 0;
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(600);
       std::chrono::steady_clock::now() < end && !HasFailure();) {
    for (const char* name : {"Cards/0.bytes", "Audio/call.mp3"}) {
      const auto read = media.Read(name);
      EXPECT_NE(read, "theirs") << name;
      // Counted so that the test proves something: some reads must have met our own file.
      reads += read.has_value();
      try {
        media.Write("Cards/1.bytes", "ours");
        media.Delete("Cards/1.bytes");
      } catch (const std::system_error&) {
        // The link stood in the folder's place when it was opened.
      }
    }
  }
  done = true;
  planter.join();

  EXPECT_GT(reads, 0);
  // A write or a draft that slipped through the link would show up here as a second name.
  EXPECT_THAT(ListFiles(outside), ElementsAre("0.bytes"));
  EXPECT_EQ(ReadFile(outside + "/0.bytes"), "theirs");
}

TEST_F(Storage, TheLogRefusesALinkPlantedInItsPlaceAlsoWhenItTurns) {
  const std::string outside = folder / "outside.log";
  const std::string log = folder / "kib.log";
  const std::string link = folder / "link.log";
  ReplaceFile(outside, "theirs");
  ReplaceFile(log, "");
  fs::create_symlink(outside, link);
  std::atomic<bool> done = false;
  std::thread planter([&] {
    while (!done) renameat2(AT_FDCWD, log.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
  });
  const std::string longLine(10'000, 'x');
  int opened = 0;
  // 400 lines of 10,000 characters make about 4 MB, so the log has to turn several times while the
  // names are being swapped.
  for (int round = 0; round < 400; ++round) {
    // Counts the successes; an attempt that meets the link is refused.
    opened += Log::WriteToFile(log);
    Log::Debug("{}", longLine);
  }
  done = true;
  planter.join();

  EXPECT_GT(opened, 0);
  EXPECT_EQ(ReadFile(outside), "theirs");
  // The older file is the proof that the log did turn.
  EXPECT_TRUE(FileExists(folder / "kib.1.log"));
}

TEST_F(Storage, TheLogKeepsItsSizeAndOneOlderFileAlsoWhenTheOlderCannotBeKept) {
  const std::string log = folder / "kib.log";
  const std::string older = folder / "kib.1.log";
  const auto lineNumbers = [](const std::string& file) {
    std::vector<int> numbers;
    std::istringstream lines(ReadFile(file));
    // Takes the number behind the last space. A line without one makes stoi throw, so torn lines
    // are noticed.
    for (std::string line; std::getline(lines, line);) numbers.push_back(std::stoi(line.substr(line.rfind(' ') + 1)));
    return numbers;
  };
  const std::string filler(1000, 'x');
  for (const bool olderBlocked : {false, true}) {
    SCOPED_TRACE(olderBlocked ? "a folder in the older file's place" : "free to turn");
    fs::remove_all(log);
    fs::remove_all(older);
    // A folder with something in it cannot be replaced by renaming a file onto it.
    if (olderBlocked) fs::create_directories(older + "/inside");
    ASSERT_TRUE(Log::WriteToFile(log));
    // 2500 lines of over 1000 characters exceed two files of 1 MiB, so the log turns at least
    // twice and the earliest lines are given up.
    for (int number = 0; number < 2500; ++number) Log::Debug("{} {}", filler, number);

    EXPECT_LE(fs::file_size(log), 1 << 20);
    EXPECT_FALSE(FileExists(folder / "kib.2.log"));
    const std::vector<int> newer = lineNumbers(log);
    ASSERT_FALSE(newer.empty());
    EXPECT_EQ(newer.back(), 2499);
    // With the older file's place taken, the log must still keep its limit and end with the newest
    // line.
    if (olderBlocked) continue;
    EXPECT_LE(fs::file_size(older), 1 << 20);
    // No line is lost at the turn: if the older file ends with line n, the newer one starts with n
    // + 1.
    EXPECT_EQ(lineNumbers(older).back() + 1, newer.front()) << "the older lines go on in the newer file";
  }
}

// Folder entries and names that lead upwards, start at the root or hold a backslash are passed
// over without an error.
TEST_F(Storage, ZipGivesOnlyFilesWithSafeNames) {
  const auto archive =
      MakeZip({{"Cards/", ""}, {"../up.txt", "x"}, {"Cards/1.bytes", "one"}, {"/root.txt", "x"}, {"a\\b.txt", "x"}});
  EXPECT_THAT(ReadZip(archive), ElementsAre(FieldsAre("Cards/1.bytes", "one")));
}

TEST_F(Storage, ZipLimitCountsAllEntries) {
  const std::string zeros(100'000, '\0');
  const auto archive = MakeZip({{"a.bin", zeros}, {"b.bin", zeros}});
  // Two entries of 100,000 bytes reach the limit exactly, which is still allowed. One byte less is
  // refused, though each entry alone would fit.
  EXPECT_EQ(ReadZip(archive, 200'000).size(), 2u);
  EXPECT_THROW(ReadZip(archive, 199'999), std::runtime_error);
}

TEST_F(Storage, DamagedZipIsAnError) {
  const auto archive = MakeZip({{"a.txt", "payload"}});
  auto altered = archive;
  // Flips one bit two bytes behind the five letters of the name in the first header, so the
  // archive keeps its length.
  altered.at(altered.find("a.txt") + 7) ^= 1;
  // Besides the flipped bit: an archive cut in half, a web page in place of an archive, and
  // nothing at all.
  for (const auto& bytes : {altered, archive.substr(0, archive.size() / 2), {"<html>"}, {}}) {
    EXPECT_THROW(ReadZip(bytes), std::runtime_error);
  }
}

}  // namespace
}  // namespace kib
