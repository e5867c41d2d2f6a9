/*
 * Runs the whole desktop platform on data folders prepared in awkward ways, and checks what ends
 * up on disk and on standard error. Most tests build the platform in an inner scope, reach it
 * through Settings() and Files(), and look at the folder once the scope has ended it. Survey takes
 * a snapshot to compare before and after. WithoutWriting moves the work into a child process,
 * because rights once given up could not be taken back in the test's own process. The last two
 * tests need only a DesktopDevice and some environment variables.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/desktop_device.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"
#include "tests/platform/loopback_host.hpp"
#include "tests/support/scoped_variable.hpp"

namespace kib {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Mode 0644. The outside files get it so that a changed mode shows: a file narrowed to its owner
// would print as 600 in Survey instead of 644.
constexpr auto kReadableByAll =
    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;

/// Each name below a folder, with its kind, mode and content.
std::map<std::string, std::string> Survey(const std::string& folder) {
  // Sorted by path, so two surveys compare equal whatever order the folder was walked in.
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Does not follow a link, so a link is recorded as a link and not as the file it leads to.
    const fs::file_status status = entry.symlink_status();
    const bool regular = status.type() == fs::file_type::regular;
    // Only regular files are read, as a folder has no content and ReadFile throws on a pipe.
    found[entry.path()] = fmt::format("{} {:o} {}", static_cast<int>(status.type()),
                                      static_cast<int>(status.permissions()), regular ? ReadFile(entry.path()) : "");
  }
  return found;
}

/// What `work` writes to standard error in a child process that runs inside the folder and may not write it. Mode bits
/// stop no write by root, so there the child becomes a user without privileges, who owns the folder and its files but
/// may not write it. It reaches nothing through the folders above, which need not let that user in.
std::string WithoutWriting(const std::string& folder, const std::function<void()>& work) {
  constexpr uid_t kNobody = 65534;
  const bool asRoot = geteuid() == 0;
  if (asRoot) {
    EXPECT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      // Changes the owner of a link itself, not of the file it leads to.
      EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
    }
  }
  // Mode 0505. Execute lets the child enter the folder and open names in it; without write,
  // nothing can be created, renamed or deleted there.
  fs::permissions(folder,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  int ends[2];
  // Made before the fork, so that both processes hold both ends.
  if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    // Entered before the user changes, while root can still pass through the folders above.
    if (dup2(ends[1], STDERR_FILENO) < 0 || chdir(folder.c_str()) != 0) _exit(3);
    // The user goes last: setgroups and setgid need the privileges that setuid gives away.
    if (asRoot && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    // On Linux a change of user clears this flag, and while it is clear the files below /proc/self
    // belong to root. Setting it gives them back to the child's user.
    prctl(PR_SET_DUMPABLE, 1);
    work();
    // Leaves without running exit handlers or the destructors of the test's objects, which belong
    // to the parent. That also skips the flush of stdio, so it is done by hand, with 4 as the sign
    // that it failed.
    _exit(std::fflush(stderr) == 0 ? 0 : 4);
  }
  // While the parent holds a writing end, read would never report the end of the pipe and the loop
  // below would hang.
  close(ends[1]);
  std::string told;
  char block[4096];
  // The pipe is emptied before the wait. The other way round, a child that writes more than the
  // pipe holds would block, and each process would wait for the other.
  for (ssize_t count; (count = read(ends[0], block, sizeof block)) > 0;) told.append(block, count);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // 2: root could not become another user.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << told;
  return told;
}

TEST(Desktop, RunsWithoutSoundAndKeepsItsFilesInTheDataFolder) {
  // This driver offers no device unless it is given a file to write.
  const ScopedVariable noSound("ALSOFT_DRIVERS", "wave");
  const TempFolder folder;
  {
    // Neither "new" nor "new/data" exists yet; the platform has to create both.
    const auto platform = MakeDesktopPlatform({.dataDir = folder / "new/data"});
    Settings().SetInt("Rated", 1);
    // Bears the name of the settings file on purpose. It has to land below media, where it cannot
    // replace the real settings.
    Files().Write("settings.json", "downloaded");
    platform->audio->CreateSource()->Play(nullptr);
  }
  // Nobody called Save, so settings.json is there because the end of the platform wrote it.
  EXPECT_THAT(ListFiles(folder / "new/data"), testing::ElementsAre("kib.log", "settings.json"));
  EXPECT_EQ(ReadFile(folder / "new/data/media/settings.json"), "downloaded");
}

TEST(Desktop, StartsWithAWarningWhereTheSettingsCannotBeKept) {
  const ScopedVariable noSound("ALSOFT_DRIVERS", "wave");
  const TempFolder folder;
  ReplaceFile(folder / "file", "");
  std::filesystem::create_directory(folder / "piped");
  // A plain open of a pipe for reading waits for a writer, so a platform that opened either name
  // that way would hang here.
  for (const char* name : {"piped/settings.json", "piped/kib.log"}) ASSERT_EQ(mkfifo((folder / name).c_str(), 0600), 0);
  // In the second case "file" is a regular file, so no folder can be made below it.
  for (const std::string& dataDir : {folder / "piped", folder / "file/data"}) {
    testing::internal::CaptureStderr();
    {
      const auto platform = MakeDesktopPlatform({.dataDir = dataDir});
      Settings().SetInt("Rated", 1);
      Settings().Save();
      EXPECT_EQ(Settings().GetInt("Rated"), 1);
    }
    // Once, also for the second platform of this process.
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, testing::HasSubstr("settings will not be kept")) << dataDir;
    // The first and the last place of the phrase are the same only if it occurs once. Both Save
    // and the end of the platform have cause to write it.
    EXPECT_EQ(told.find("settings will not be kept"), told.rfind("settings will not be kept")) << told;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "piped/settings.json"));
}

// Plants links under the names that the platform reads, writes or cleans up, and compares the
// outside before and after. The symbolic round links the whole media folder; the hard round links
// the single card file, as a folder cannot have a hard link.
TEST(Desktop, LinksInTheDataFolderChangeNothingOutsideIt) {
  const ScopedVariable noSound("ALSOFT_DRIVERS", "wave");
  for (const bool hard : {false, true}) {
    const TempFolder folder;
    const std::string outside = folder / "outside";
    const std::string data = folder / "data";
    fs::create_directories(outside + "/media/Cards");
    // In the symbolic round media must not exist, because its name is about to become a link.
    fs::create_directories(data + (hard ? "/media/Cards" : ""));
    ReplaceFile(outside + "/media/Cards/0.bytes", "theirs");
    // Only a file can have a second name.
    using Links = std::vector<std::pair<std::string, std::string>>;
    const Links links = hard ? Links{{"settings.json", "settings"},
                                     {"settings.json.draft-abcdef", "draft"},
                                     {"kib.log", "log"},
                                     {"media/Cards/0.bytes", "media/Cards/0.bytes"}}
                             : Links{{"settings.json", "settings"},
                                     {"settings.json.draft-abcdef", "draft"},
                                     {"kib.log", "log"},
                                     {"media", "media"}};
    for (const auto& [name, target] : links) {
      // The card file and the media folder are there already; settings, draft and log are made
      // here. As "theirs" is no JSON, the settings will count as unreadable.
      if (!fs::exists(outside + '/' + target)) ReplaceFile(outside + '/' + target, "theirs");
      hard ? fs::create_hard_link(outside + '/' + target, data + '/' + name)
           : fs::create_symlink(outside + '/' + target, data + '/' + name);
    }
    for (const auto& entry : fs::recursive_directory_iterator(outside)) {
      if (entry.is_regular_file()) fs::permissions(entry.path(), kReadableByAll);
    }
    // Taken after the modes are set, since they are part of what is compared.
    const auto before = Survey(outside);

    testing::internal::CaptureStderr();
    {
      const auto platform = MakeDesktopPlatform({.dataDir = data});
      Settings().SetString("MyToken", "key");
      Settings().Save();
      // A media folder that is itself a link counts as having nothing in it, so the symbolic round
      // finds no folder, reads nothing and cannot write.
      EXPECT_EQ(Files().HasFolder("Cards"), hard);
      EXPECT_EQ(Files().Read("Cards/0.bytes"), hard ? std::optional<std::string>("theirs") : std::nullopt);
      if (hard) {
        // Has to put a new file under the name. Writing into the present one would change the
        // outside file, which shares its content.
        Files().Write("Cards/0.bytes", "ours");
        EXPECT_EQ(Files().Read("Cards/0.bytes"), "ours");
      } else {
        EXPECT_THROW(Files().Write("Cards/0.bytes", "ours"), std::system_error);
      }
      Files().Delete("Cards/0.bytes");
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Survey(outside), before) << hard;
    EXPECT_THAT(told, HasSubstr("The log cannot be kept in")) << hard;
    // The name was moved and not its content copied, so a symbolic link is still one after it was
    // set aside.
    const fs::file_type aside = fs::symlink_status(data + "/settings.json.unreadable").type();
    EXPECT_EQ(aside, hard ? fs::file_type::regular : fs::file_type::symlink);
    // The leftover draft is removed by name only; its outside twin is still in the survey.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data + "/settings.json.draft-abcdef")));
    EXPECT_THAT(ReadFile(data + "/settings.json"), HasSubstr(R"("MyToken": "key")"));
  }
}

TEST(Desktop, ADataFolderThatCannotBeWrittenStillGivesItsSettingsForTheRun) {
  const ScopedVariable noSound("ALSOFT_DRIVERS", "wave");
  const TempFolder folder;
  // The second text breaks off inside a string and so does not end with a brace, which is how the
  // lines below tell the two apart.
  for (const std::string content : {R"({"MyName": "Ann", "MyToken": "key"})", R"({"MyToken": "ke)"}) {
    const std::string data = folder / (content.ends_with('}') ? "good" : "bad");
    fs::create_directory(data);
    ReplaceFile(data + "/settings.json", content);
    const auto told = WithoutWriting(data, [] {
      std::string seen;
      {
        // The child already stands in the folder, and a full path could lead through folders
        // closed to its user.
        const auto platform = MakeDesktopPlatform({.dataDir = "."});
        Settings().SetInt("Rated", 1);
        Settings().Save();
        seen = fmt::format("\nkey={:?} rated={}\n", Settings().GetString("MyToken"), Settings().GetInt("Rated"));
      }
      // Written after the platform has ended, so that it comes behind any warning and EndsWith can
      // find it.
      std::fputs(seen.c_str(), stderr);
    });
    EXPECT_THAT(told, testing::EndsWith(content.ends_with('}') ? "\nkey=\"key\" rated=1\n" : "\nkey=\"\" rated=1\n"));
    EXPECT_THAT(told, HasSubstr("cannot be written (Permission denied), so the settings will not be kept"));
    // A broken file cannot be set aside here either, so it stays under its own name, unchanged.
    EXPECT_EQ(ReadFile(data + "/settings.json"), content);
    EXPECT_THAT(ListFiles(data), testing::ElementsAre("settings.json"));
  }
}

TEST(Desktop, BrowserGetsTheAddressUntouchedAndNoSecret) {
  const TempFolder folder;
  // Stands in for the browser starter and writes its first argument and the pass phrase beside
  // itself. Nothing after the bar means that the variable was not handed down.
  ReplaceFile(folder / "xdg-open", "#!/bin/sh\necho \"$1|$KIB_PASS_PHRASE\" > \"$0.seen\"\n");
  std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
  // Replaces the whole search path, so no real browser can start.
  const ScopedVariable path("PATH", folder.Path());
  const ScopedVariable secret("KIB_PASS_PHRASE", "secret");

  // A shell would run $(id) and split at the semicolon and the ampersand, so the text arrives
  // whole only if none takes it apart.
  DesktopDevice().OpenAddress("https://a.example/$(id);'&b");
  const std::string seen = folder / "xdg-open.seen";
  // The shell creates the file before echo fills it, so existing is not enough.
  ASSERT_TRUE(Eventually([&] { return FileExists(seen) && !ReadFile(seen).empty(); }));
  EXPECT_EQ(ReadFile(seen), "https://a.example/$(id);'&b|\n");
}

TEST(Desktop, LanguageComesFromTheLocale) {
  // Set here so that a preference in the environment of whoever runs the tests has no say.
  const ScopedVariable preference("LANGUAGE", "");
  // Region and encoding are dropped, so "sk_SK.UTF-8" gives "sk". "C" names no language and gives
  // English.
  for (const auto& [locale, code] : {std::pair{"sk_SK.UTF-8", "sk"}, {"pt", "pt"}, {"C.UTF-8", "en"}}) {
    const ScopedVariable all("LC_ALL", locale);
    EXPECT_EQ(DesktopDevice().SystemLanguage(), code);
  }
}

}  // namespace
}  // namespace kib
