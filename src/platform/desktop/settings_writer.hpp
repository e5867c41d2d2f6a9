#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace kib {

/// Writes the settings file on a thread of its own, so that no frame waits for a large file or for the disk. It is
/// told only the entries that changed, each already written as it stands in the file, and keeps the others.
class SettingsWriter {
 public:
  /// By key.
  using Entries = std::map<std::string, std::string, std::less<>>;
  struct Changes {
    /// The entries before are gone, and then these changed.
    bool cleared = false;
    /// None removes the entry.
    std::map<std::string, std::optional<std::string>, std::less<>> entries;
  };

  /// `entries` are those that the file holds now.
  SettingsWriter(std::string path, Entries entries);
  SettingsWriter(const SettingsWriter&) = delete;
  SettingsWriter& operator=(const SettingsWriter&) = delete;
  /// Finishes the writes asked for.
  ~SettingsWriter();

  /// Writes the file anew with these changes, soon. Changes given before that write are joined to them.
  void Write(Changes changes);
  /// Why the writes that failed since the last call failed; empty when none did.
  std::string TakeError();
  /// Until every write asked for has been made or has failed.
  void Wait();

 private:
  void Run();

  const std::string path_;
  /// Only the thread touches these.
  Entries entries_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  Changes pending_;
  bool requested_ = false;
  bool writing_ = false;
  bool stopping_ = false;
  std::string error_;
  std::thread thread_;
};

}  // namespace kib
