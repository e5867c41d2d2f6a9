#include "platform/desktop/settings_file.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "base/log.hpp"
#include "base/text.hpp"
#include "platform/files.hpp"

namespace kib {
namespace {

namespace fs = std::filesystem;

std::optional<SettingsStore::Value> ReadValue(const nlohmann::json& value) {
  if (value.is_number_integer()) {
    // The parser keeps numbers that are not negative as unsigned ones.
    const bool fits =
        value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT_MAX : value.get<std::int64_t>() >= INT_MIN;
    if (!fits) return {};
    return value.get<int>();
  }
  if (value.is_number()) {
    const auto number = value.get<float>();
    if (!std::isfinite(number)) return {};
    return number;
  }
  if (value.is_string()) return value.get<std::string>();
  return {};
}

/// The parser refuses a number too large for a double, and with it the whole file. Such a number becomes a value of an
/// odd kind here, which is left out as any other is.
std::string TameHugeNumbers(const std::string& text) {
  std::string tamed;
  tamed.reserve(text.size());
  bool inText = false;
  for (std::size_t at = 0; at < text.size();) {
    const char letter = text[at];
    const bool startsNumber = !inText && (letter == '-' || (letter >= '0' && letter <= '9'));
    if (!startsNumber) {
      if (inText && letter == '\\') {
        tamed.append(text, at, 2);
        at += 2;
        continue;
      }
      if (letter == '"') inText = !inText;
      tamed += letter;
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find_first_not_of("+-.0123456789eE", at), text.size());
    const std::string number = text.substr(at, end - at);
    tamed += std::isfinite(std::strtod(number.c_str(), nullptr)) ? number : "[]";
    at = end;
  }
  return tamed;
}

// The parser's errors quote the file, which holds the player key, so they are dropped; so are the odd values.
std::optional<SettingsStore::Values> Load(const std::string& path) try {
  const auto object = nlohmann::json::parse(TameHugeNumbers(ReadFile(path)));
  if (!object.is_object()) return {};
  SettingsStore::Values values;
  std::vector<std::string> odd;
  for (const auto& [key, value] : object.items()) {
    if (value.is_null()) continue;
    if (auto read = ReadValue(value)) {
      values[key] = std::move(*read);
    } else {
      odd.push_back(fmt::format("{:?}", key));
    }
  }
  if (!odd.empty()) Log::Warning("These settings held values of an odd kind and are left out: {}", Join(odd, ", "));
  return values;
} catch (const std::exception&) {
  return {};
}

/// A link is renamed itself, and what it points to is left as it is.
void SetAside(const std::string& path) {
  std::string aside = path + ".unreadable";
  for (int number = 2; fs::exists(fs::symlink_status(aside)); ++number) {
    aside = fmt::format("{}.unreadable-{}", path, number);
  }
  fs::rename(path, aside);
  // It may hold the player key.
  KeepToOwner(aside);
  Log::Warning("The settings could not be read; the file is kept as {}", aside);
}

}  // namespace

SettingsFile::SettingsFile(std::string path, std::string whyNotKept)
    : path_(std::move(path)), problem_(std::move(whyNotKept)) {
  const bool writable = problem_.empty();
  if (writable) RemoveDrafts(path_);
  std::error_code error;
  const fs::file_status status = fs::status(path_, error);
  if (!fs::exists(status)) {
  } else if (!fs::is_regular_file(status)) {
    problem_ = fmt::format("{} is not a regular file, so the settings will not be kept", path_);
  } else if (auto values = Load(path_)) {
    values_ = std::move(*values);
  } else if (writable) {
    SetAside(path_);
  } else {
    Log::Warning("The settings could not be read; the file is left as it is");
  }
  if (!problem_.empty()) Log::Warning("{}", problem_);
}

bool SettingsFile::Persist() try {
  if (!problem_.empty()) return true;
  auto object = nlohmann::json::object();
  for (const auto& [key, value] : values_) std::visit([&](const auto& held) { object[key] = held; }, value);
  ReplaceFile(path_, object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n', Survives::PowerCut);
  return true;
} catch (const std::exception& error) {
  Log::Error("The settings were not saved. {}", error.what());
  return false;
}

}  // namespace kib
