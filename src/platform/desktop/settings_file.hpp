#pragma once

#include <string>

#include "platform/settings_store.hpp"

namespace kib {

/// Keeps the settings in one flat JSON object, in a file that only its owner can read.
class SettingsFile final : public SettingsStore {
 public:
  /// Drafts that an earlier run left are removed. An entry that cannot be read is left out; a file that cannot be
  /// read at all, or whose player key cannot, is set aside under another name. Throws when even that fails.
  /// Where the file cannot be written, `whyNotKept` says why: the settings are then read, and kept for this run only.
  explicit SettingsFile(std::string path, std::string whyNotKept = {});
  ~SettingsFile() override { Save(); }

  /// Why the settings live in memory only, for this run; empty while they are kept.
  const std::string& Problem() const { return problem_; }

 private:
  bool Persist() override;

  std::string path_;
  std::string problem_;
};

}  // namespace kib
