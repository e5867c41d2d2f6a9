#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "tests/journey/process.hpp"
#include "tests/journey/running_hosts.hpp"
#include "tests/support/temp_folder.hpp"

namespace kib {

/// A `kib-drive` process with a data folder of its own, and the eyes and hands of its player. A target is a text on
/// screen or the end of a node's path. A wait in vain throws; an error in the log, or a bad end, fails the test.
class RunningClient {
 public:
  /// Leaves the hosts more than a second for what the client awaits five.
  static constexpr double kUsualSpeed = 3;
  static constexpr double kHurriedSpeed = 20;

  RunningClient(const RunningHosts& hosts, std::string name) : hosts_(hosts), name_(std::move(name)) {}
  ~RunningClient();

  void Start(const std::vector<std::string>& options = {});
  /// From the first screen of a newcomer, or from the welcome window, to the main menu.
  void MakeProfile();
  void LogIn();
  void Quit();
  /// For a client that was told on screen to quit.
  void AwaitEnd();
  /// Sends the command, and kills the client as soon as it touches a file in `folder` whose name begins so.
  void KillAtWrite(const std::string& folder, const std::string& nameStart, const std::string& command);

  /// Any command of the driver; throws when it is refused.
  nlohmann::json Do(const std::string& command);
  void SetSpeed(double speed);

  /// Whether a text on screen contains this one, in any case.
  bool Shows(std::string_view text);
  bool CanPress(const std::string& target);
  int Scene();
  void WaitUntil(std::string_view what, FunctionRef<bool()> condition);
  void WaitFor(std::string_view text);
  void WaitForNo(std::string_view text);

  bool TryPress(const std::string& target);
  void Press(const std::string& target);
  /// For a control that ignores presses until the game is ready for them.
  void PressUntil(const std::string& target, std::string_view text);
  void Fill(const std::string& field, const std::string& text);
  /// Turns the wheel over `list` until the target is within reach.
  void ScrollTo(const std::string& list, const std::string& target);

  std::string Path(std::string_view file) const { return folder_ / file; }
  std::string PlayerKey() const;
  /// Its log and its standard error, of all its runs.
  std::string Log() const;
  /// Every text that was ever seen on its screen, one a line.
  std::string SeenTexts() const;
  /// Errors that contain this text do not fail the test.
  void Tolerate(std::string error) { toleratedError_ = std::move(error); }

 private:
  nlohmann::json Ask(const std::string& command);
  std::vector<std::string> Texts();

  const RunningHosts& hosts_;
  std::string name_;
  TempFolder folder_;
  std::set<std::string> seenTexts_;
  std::optional<std::string> toleratedError_;
  std::optional<Process> process_;
};

}  // namespace kib
