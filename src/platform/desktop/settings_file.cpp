#include "platform/desktop/settings_file.hpp"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/log.hpp"
#include "platform/files.hpp"

namespace kib {
namespace {

namespace fs = std::filesystem;

// The parser's errors quote the file, which holds the player key, so they are dropped.
std::optional<SettingsStore::Values> Load(const std::string& path) try {
  const auto object = nlohmann::json::parse(ReadFile(path));
  if (!object.is_object()) return {};
  SettingsStore::Values values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_number_integer()) {
      values[key] = value.get<int>();
    } else if (value.is_number()) {
      values[key] = value.get<float>();
    } else if (!value.is_null()) {
      values[key] = value.get<std::string>();
    }
  }
  return values;
} catch (const std::exception&) {
  return {};
}

void SetAside(const std::string& path) {
  std::string aside = path + ".unreadable";
  for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.unreadable-{}", path, number);
  fs::rename(path, aside);
  Log::Warning("The settings could not be read; the file is kept as {}", aside);
}

}  // namespace

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {
  if (!fs::exists(path_)) return;
  if (auto values = Load(path_)) {
    values_ = std::move(*values);
  } else {
    SetAside(path_);
  }
}

bool SettingsFile::Persist() try {
  auto object = nlohmann::json::object();
  for (const auto& [key, value] : values_) std::visit([&](const auto& held) { object[key] = held; }, value);
  ReplaceFile(path_, object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n', Survives::PowerCut);
  return true;
} catch (const std::exception& error) {
  Log::Error("The settings were not saved. {}", error.what());
  return false;
}

}  // namespace kib
