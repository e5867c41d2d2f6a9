#include "tests/journey/running_hosts.hpp"

#include <csignal>

#include <gmock/gmock.h>

#include "base/text.hpp"
#include "platform/files.hpp"

namespace kib {

RunningHosts::RunningHosts(double speed) : speed_(speed) { Start(); }

RunningHosts::~RunningHosts() {
  if (process_) Stop();
  EXPECT_THAT(ErrorsIn(Log()), testing::IsEmpty()) << ContentOf(folder_ / "stderr");
}

void RunningHosts::Start() {
  process_.emplace("kib-standin",
                   std::vector<std::string>{"--data-dir", folder_.Path(), "--web-port", webPort_, "--game-port",
                                            gamePort_, "--seed", "1", "--speed", fmt::to_string(speed_)},
                   std::vector<std::string>{}, folder_ / "stderr");
  const std::string file = folder_ / "client.env";
  // The final line break shows that the file is written to its end; a process that has ended cuts
  // the wait short.
  if (!Eventually([&] { return ContentOf(file).ends_with('\n') || process_->HasEnded(); }) || process_->HasEnded()) {
    throw std::runtime_error("The stand-in did not start: " + Log());
  }
  variables_ = SplitNonEmpty(ReadFile(file), '\n');
  // Takes what follows the last colon: "host:8080" gives "8080".
  webPort_ = Split(Variable("KIB_WEB_HOST"), ':').back();
  gamePort_ = Variable("KIB_GAME_PORT");
}

void RunningHosts::Stop() {
  process_->Signal(SIGTERM);
  EXPECT_TRUE(process_->EndsWell()) << ContentOf(folder_ / "stderr");
  process_.reset();
}

std::string RunningHosts::AdminPass() const { return std::string(Trim(ReadFile(folder_ / "admin-pass"))); }

std::string RunningHosts::Log() const { return ContentOf(folder_ / "standin.log") + ContentOf(folder_ / "stderr"); }

std::vector<std::string> RunningHosts::TakeMediaRequests() {
  const std::string log = ContentOf(folder_ / "standin.log");
  std::vector<std::string> paths;
  // Each call goes on where the last one stopped. With 500 bytes taken and 800 in the log, it
  // reads from 500 and stores 800.
  for (const std::string& line : Split(log.substr(std::exchange(logBytesTaken_, log.size())), '\n')) {
    if (Contains(ToLower(line), "get \"/helpers/store")) paths.push_back(Split(line, '"').at(1));
  }
  return paths;
}

std::string RunningHosts::Variable(const std::string& name) const {
  for (const std::string& variable : variables_) {
    // The "=" keeps a longer name with the same beginning from matching.
    if (variable.starts_with(name + '=')) return variable.substr(name.size() + 1);
  }
  throw std::runtime_error("The stand-in does not set " + name);
}

}  // namespace kib
