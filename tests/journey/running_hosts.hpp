#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/journey/process.hpp"
#include "tests/support/temp_folder.hpp"

namespace kib {

/// A `kib-standin` process on free ports. An error in its log, or a bad end, fails the test.
class RunningHosts {
 public:
  /// `speed` is that of its rooms and matches.
  explicit RunningHosts(double speed = 1);
  ~RunningHosts();

  /// Again on the same ports and with the same accounts.
  void Start();
  void Stop();

  /// What a client needs to find and trust them, as "NAME=value".
  const std::vector<std::string>& Variables() const { return variables_; }
  std::string PassPhrase() const { return Variable("KIB_PASS_PHRASE"); }
  std::string AdminPass() const;
  /// Its log and its standard error, of all its runs.
  std::string Log() const;
  /// The paths of the shop's media, listing and package that were asked for since the last call.
  std::vector<std::string> TakeMediaRequests();

 private:
  std::string Variable(const std::string& name) const;

  TempFolder folder_;
  double speed_;
  std::string webPort_ = "0";
  std::string gamePort_ = "0";
  std::vector<std::string> variables_;
  std::size_t logBytesTaken_ = 0;
  std::optional<Process> process_;
};

}  // namespace kib
