/*
 * Draws the chosen gallery entries to PNG files, or checks a share of them without writing any.
 * The arguments become one Job, which main applies to the entries in order of name. Each chosen
 * entry runs in a forked child that prints its own faults and answers through its exit status, and
 * the parent waits for it before starting the next.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.hpp"
#include "engine/render/frame_builder.hpp"
#include "engine/ui/label.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"
#include "platform/window.hpp"
#include "tools/gallery/gallery.hpp"
#include "tools/screen/screen.hpp"

namespace kib {
namespace {

constexpr std::string_view kUsage =
    R"(Usage: kib-gallery OUTDIR [FILTER [WxH]]  draws the entries whose name contains FILTER
       kib-gallery --check K/N            checks the K-th of N shares of the entries, and draws nothing
Before either, --spanish shows the entries in the stand-in's Spanish.
)";

constexpr float kNoticeableShrink = 0.8f;

struct Job {
  // Shares are dealt by position in the sorted list: 2/3 takes the entries at index 1, 4, 7 and so
  // on. The default of 1/1 takes every index.
  bool Includes(const std::string& name, int index) const {
    return Contains(name, filter) && index % shares == share - 1;
  }

  /// Empty for a check.
  std::string folder;
  std::string filter;
  Vec2 size{1280, 720};
  int share = 1;
  int shares = 1;
  bool spanish = false;
};

Job ParseJob(std::vector<std::string> arguments) {
  Job job;
  // Erased first, so the option may stand anywhere and the positions read below stay fixed. A
  // missing argument makes at() throw, which main answers with the usage text.
  job.spanish = std::erase(arguments, "--spanish") > 0;
  if (arguments.at(0) == "--check") {
    const std::vector<std::string> numbers = Split(arguments.at(1), '/');
    job.share = ParseInt(numbers.at(0));
    // Includes divides by this number, so it must not be 0.
    job.shares = std::max(1, ParseInt(numbers.at(1)));
    return job;
  }
  if (arguments[0].starts_with('-')) throw std::invalid_argument("Unknown option");
  job.folder = arguments[0];
  if (arguments.size() > 1) job.filter = arguments[1];
  if (arguments.size() > 2) {
    const std::vector<std::string> sides = Split(arguments[2], 'x');
    job.size = {ParseFloat(sides.at(0)), ParseFloat(sides.at(1))};
  }
  return job;
}

void SpeakSpanish(Harness& game) {
  const std::string folder = DataPath("../kib-standin/languages/spanish");
  std::string table;
  for (const std::string& name : ListFiles(folder)) table += ReadFile(JoinPath(folder, name)) + '\n';
  game.platform.fakeWeb.Serve("fetchlanguage.php?language=ES", table);
  Settings().SetString("PrefferedLanguage", "ES");
}

/// No fault, since a long name has to shrink, but worth a look.
void NoteShrunkTexts(const std::string& name) {
  for (const Sight& sight : LookAtScreen()) {
    if (!sight.label || sight.text.empty() || Contains(ToLower(sight.label->Text()), "<size")) continue;
    const TextStyle& style = sight.label->Style();
    // The caret's height against the style's full line height gives the scale of the text: 21 in a
    // line of 30 is 0.7, noted as 70%.
    const float share = sight.label->CaretRect(0).height / (style.size * style.lineHeight);
    if (share < kNoticeableShrink) fmt::print("{}: note: \"{}\" is at {:.0f}%\n", name, sight.text, share * 100);
  }
}

bool Draw(const std::string& name, const GalleryEntry& entry, const Job& job) {
  Harness game;
  // As in the game's window: a narrow one is letterboxed, and the scene sees only the view.
  game.client.stage.SetScreenSize(Window::ViewIn(job.size).Size());
  if (job.spanish) SpeakSpanish(game);
  std::vector<std::string> faults = entry.Show(game);
  NoteShrunkTexts(name);
  Guard([&] {
    if (job.folder.empty()) {
      FrameBuilder().Build(game.client.stage, job.size);
    } else {
      game.Shot(fmt::format("{}/{}.png", job.folder, name));
    }
  });
  // Show has already taken the errors of the set-up, so these are the ones raised since, chiefly
  // while the picture was built.
  for (std::string& error : game.TakeErrors()) faults.push_back(std::move(error));
  for (const std::string& fault : faults) fmt::print("{}: {}\n", name, fault);
  return faults.empty();
}

/// The client keeps state for the whole run, so each picture gets a process of its own.
bool DrawApart(const std::string& name, const GalleryEntry& entry, const Job& job) {
  // Text still in the buffer would be copied into the child by the fork and printed twice, since
  // std::exit flushes the child's copy too.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) std::exit(Draw(name, entry, job) ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  // The status is 0 only after a normal exit with success. A child killed by a signal leaves
  // another value, and a failed fork gives -1 as the child.
  const bool sound = child > 0 && waitpid(child, &status, 0) == child && status == 0;
  fmt::print("{}: {}\n", name, sound ? "ok" : "FAILED");
  return sound;
}

}  // namespace
}  // namespace kib

int main(int argc, char** argv) {
  kib::Job job;
  try {
    job = kib::ParseJob({argv + 1, argv + argc});
  } catch (const std::exception&) {
    fmt::print(stderr, "{}", kib::kUsage);
    return EXIT_FAILURE;
  }
  // A folder that already exists also makes create_directories return false, so the error code has
  // to decide.
  if (std::error_code error; !job.folder.empty() && !std::filesystem::create_directories(job.folder, error) && error) {
    fmt::print(stderr, "kib-gallery: {}: {}\n", job.folder, error.message());
    return EXIT_FAILURE;
  }

  bool sound = true;
  bool found = false;
  int index = 0;
  for (const auto& [name, entry] : kib::GalleryEntry::All()) {
    // The index advances for skipped entries too, which keeps the shares of separate runs from
    // overlapping.
    if (!job.Includes(name, index++)) continue;
    found = true;
    sound &= kib::DrawApart(name, entry, job);
  }
  if (!found) fmt::print(stderr, "kib-gallery: no entry matches\n");
  return found && sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
