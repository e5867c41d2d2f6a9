#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/desktop/settings_writer.hpp"
#include "platform/settings_store.hpp"

namespace kib {

/// Keeps the settings in one flat JSON object, in a file that only its owner can read. The file is written in the
/// background, and replaced whole each time, so that a kill leaves the old file or the new one.
class SettingsFile final : public SettingsStore {
 public:
  /// Drafts that an earlier run left are removed. An entry that cannot be read is left out; a file that cannot be
  /// read at all, or whose player key cannot, is set aside under another name. Throws when even that fails.
  /// Where the file cannot be written, `whyNotKept` says why: the settings are then read, and kept for this run only.
  explicit SettingsFile(std::string path, std::string whyNotKept = {});
  ~SettingsFile() override;

  /// Why the settings live in memory only, for this run; empty while they are kept.
  const std::string& Problem() const { return problem_; }
  /// Until what was saved so far is in the file, or has failed to get there.
  void Wait();

 private:
  bool Persist() override;
  bool StillKept() override;
  void Changed(std::string_view key) override;
  void Cleared() override;

  std::string path_;
  std::string problem_;
  std::set<std::string, std::less<>> changedKeys_;
  bool cleared_ = false;
  /// None while the settings are not kept.
  std::unique_ptr<SettingsWriter> writer_;
};

}  // namespace kib
