/*
 * Drives one client process with text commands and reads its JSON replies, so that a test can act
 * and look as a player does. Ask passes on any reply, Do throws on a refusal, and the waits repeat
 * such calls until a condition holds or time runs out. Start must come before any command, while
 * the log, the saved key and the seen texts can still be read after the process has ended.
 */
#include "tests/journey/running_client.hpp"

#include <csignal>
#include <cstdlib>

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "base/text.hpp"
#include "net/setting_keys.hpp"
#include "platform/files.hpp"

namespace kib {
namespace {

/// On the client's own clock, by which its windows open and close.
constexpr char kLetSettle[] = "run 0.6";
// In milliseconds, and counted anew after each batch of events, so writes to other files prolong
// the wait.
constexpr int kLongestWaitForWrite = 60'000;

bool AwaitWrite(int watch, std::string_view nameStart) {
  alignas(inotify_event) char events[4096];
  for (pollfd ready{.fd = watch, .events = POLLIN}; poll(&ready, 1, kLongestWaitForWrite) > 0;) {
    const ssize_t size = read(watch, events, sizeof events);
    for (ssize_t offset = 0; offset < size;) {
      const auto& event = *reinterpret_cast<const inotify_event*>(events + offset);
      // An empty `nameStart` matches any file that an event names.
      if (event.len > 0 && std::string_view(event.name).starts_with(nameStart)) return true;
      // Events vary in length: a fixed header, then `len` bytes that hold the name and its
      // padding.
      offset += static_cast<ssize_t>(sizeof event + event.len);
    }
  }
  return false;
}

}  // namespace

RunningClient::~RunningClient() {
  // Quitting comes first, so that the log read next also holds what the client writes while it
  // closes.
  if (process_) Quit();
  std::vector<std::string> errors = ErrorsIn(Log());
  if (toleratedError_) std::erase_if(errors, [&](const std::string& line) { return Contains(line, *toleratedError_); });
  EXPECT_THAT(errors, testing::IsEmpty()) << name_ << ": " << ContentOf(Path("stderr"));
}

void RunningClient::Start(const std::vector<std::string>& options) {
  std::vector<std::string> arguments{"--data-dir", folder_.Path(), "--speed", fmt::to_string(kUsualSpeed)};
  arguments.insert(arguments.end(), options.begin(), options.end());
  std::vector<std::string> variables = hosts_.Variables();
  variables.insert(variables.end(), {"ALSOFT_DRIVERS=null", "LANG=C", "LANGUAGE=en"});
  // A process still held here is destroyed by emplace, and thereby killed, before the new one
  // starts. The folder stays the same, so a second run finds the profile of the first.
  process_.emplace("kib-drive", arguments, variables, Path("stderr"));
}

void RunningClient::MakeProfile() {
  Fill("NickName", name_);
  Press("Continue");
  Press("Avatar 7");
  WaitFor("Your profile is ready");
  Press("OK");
}

void RunningClient::LogIn() {
  Press("Play");
  WaitUntil("the menu", [this] { return CanPress("PhoneMainButtons/Options"); });
}

void RunningClient::Quit() {
  // Sent with Tell, since it is the end of the process that is awaited and not a reply.
  process_->Tell("quit");
  AwaitEnd();
}

void RunningClient::AwaitEnd() {
  EXPECT_TRUE(process_->EndsWell()) << name_ << ": " << ContentOf(Path("stderr"));
  process_.reset();
}

void RunningClient::KillAtWrite(const std::string& folder, const std::string& nameStart, const std::string& command) {
  const int watch = inotify_init1(IN_CLOEXEC);
  // The watch is set before the command goes out, or a quick write could be missed.
  inotify_add_watch(watch, Path(folder).c_str(), IN_CREATE | IN_MODIFY);
  process_->Tell(command);
  const bool wrote = AwaitWrite(watch, nameStart);
  // Destroying the process sends SIGKILL, so the client gets no chance to finish its write. This
  // happens even when no write was seen.
  process_.reset();
  close(watch);
  EXPECT_TRUE(wrote) << name_ << " wrote nothing in " << folder;
}

nlohmann::json RunningClient::Ask(const std::string& command) { return nlohmann::json::parse(process_->Ask(command)); }

nlohmann::json RunningClient::Do(const std::string& command) {
  nlohmann::json reply = Ask(command);
  if (!reply.at("ok")) throw std::runtime_error(fmt::format("{} cannot {}: {}", name_, command, reply.dump()));
  return reply;
}

void RunningClient::SetSpeed(double speed) { Do(fmt::format("speed {}", speed)); }

std::vector<std::string> RunningClient::Texts() {
  std::vector<std::string> texts;
  const nlohmann::json screen = Do("look");
  for (const nlohmann::json& node : screen.at("nodes")) {
    if (std::string text = node.at("text"); !text.empty()) texts.push_back(std::move(text));
  }
  // Each look feeds the record that SeenTexts gives out.
  seenTexts_.insert(texts.begin(), texts.end());
  return texts;
}

// The texts are joined by line breaks, so "Starting hand\n9 cards" also matches two neighbouring
// nodes.
bool RunningClient::Shows(std::string_view text) { return Contains(ToUpper(Join(Texts(), "\n")), ToUpper(text)); }

// A refusal is a plain "no" here, hence Ask, as Do would throw.
bool RunningClient::CanPress(const std::string& target) { return Ask("point " + target).at("ok"); }

int RunningClient::Scene() { return Do("look").at("scene"); }

void RunningClient::WaitUntil(std::string_view what, FunctionRef<bool()> condition) {
  const bool came = Eventually(condition);
  // Read after a successful wait too, so that the final screen enters the seen texts.
  const std::vector<std::string> texts = Texts();
  if (const char* folder = std::getenv("KIB_JOURNEY_SHOTS")) {
    // Shared by all clients, so the pictures of one test sort by time, the seventh as 007.
    static int count = 0;
    const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Taken before the throw, so that a wait in vain leaves a picture too.
    Do(fmt::format("shot {}/{}-{:03}-{}.png", folder, test, ++count, name_));
  }
  if (came) return;
  throw std::runtime_error(fmt::format("{} waited in vain for {}, and sees: {}", name_, what, Join(texts, " | ")));
}

void RunningClient::WaitFor(std::string_view text) {
  WaitUntil(fmt::format("{:?}", text), [&] { return Shows(text); });
}

void RunningClient::WaitForNo(std::string_view text) {
  WaitUntil(fmt::format("the end of {:?}", text), [&] { return !Shows(text); });
}

bool RunningClient::TryPress(const std::string& target) {
  if (!Ask("tap " + target).at("ok")) return false;
  Do(kLetSettle);
  return true;
}

void RunningClient::Press(const std::string& target) {
  // The condition is itself the press. The wait stops at the first true, so exactly one press is
  // accepted.
  WaitUntil(fmt::format("{:?} to press", target), [&] { return TryPress(target); });
}

void RunningClient::PressUntil(const std::string& target, std::string_view text) {
  WaitUntil(fmt::format("{:?} after {:?}", text, target), [&] {
    // Looked at before each press, so no further press follows once the text is there. The result
    // of TryPress does not matter, as the next round looks again.
    if (Shows(text)) return true;
    TryPress(target);
    return false;
  });
}

void RunningClient::Fill(const std::string& field, const std::string& text) {
  Press(field);
  Do("type " + text);
}

void RunningClient::ScrollTo(const std::string& list, const std::string& target) {
  WaitUntil(fmt::format("{:?} in {:?}", target, list), [&] {
    if (CanPress(target)) return true;
    if (!CanPress(list)) return false;
    Do("wheel -3");
    // Lets the list come to rest before the next round looks for the target.
    Do(kLetSettle);
    return false;
  });
}

std::string RunningClient::PlayerKey() const {
  // Reads the saved file and not the running client, so it also works after a kill. It throws if
  // the key is absent.
  return nlohmann::json::parse(ReadFile(Path("settings.json"))).at(SettingKey::kPlayerKey);
}

std::string RunningClient::Log() const {
  return ContentOf(Path("kib.1.log")) + ContentOf(Path("kib.log")) + ContentOf(Path("stderr"));
}

std::string RunningClient::SeenTexts() const { return fmt::format("{}", fmt::join(seenTexts_, "\n")); }

}  // namespace kib
