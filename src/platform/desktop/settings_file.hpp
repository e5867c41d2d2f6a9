#pragma once

#include <string>

#include "platform/settings_store.hpp"

namespace kib {

/// Keeps the settings in one flat JSON object, in a file that only its owner can read.
class SettingsFile final : public SettingsStore {
 public:
  /// A file that cannot be read is set aside under another name; throws when even that fails.
  explicit SettingsFile(std::string path);
  ~SettingsFile() override { Save(); }

 private:
  bool Persist() override;

  std::string path_;
};

}  // namespace kib
