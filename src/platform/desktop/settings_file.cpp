#include "platform/desktop/settings_file.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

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

/// Past the closing quote of the text that starts at `at`, or the end of the file when it is not closed.
std::size_t EndOfText(std::string_view text, std::size_t at) {
  for (++at; (at = text.find_first_of("\"\\", at)) != std::string_view::npos; at += 2) {
    if (text[at] == '"') return at + 1;
  }
  return text.size();
}

/// False for a text that holds a byte that is not UTF-8, a control character or a bad escape.
bool Decodes(std::string_view quoted) {
  const bool plain = quoted.size() >= 2 && quoted.back() == '"' &&
                     std::ranges::all_of(quoted.substr(1, quoted.size() - 2),
                                         [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '\\'; });
  return plain || nlohmann::json::accept(quoted);
}

/// The file as the parser can take it. The parser refuses the whole file for one text that cannot be decoded, and for
/// one number too large for a double. Here such a text leaves its entry out, and such a number becomes a value of an
/// odd kind, which is left out as any other is.
struct Tamed {
  std::string text;
  /// The names put in place of those that cannot be decoded; their entries are left out.
  std::set<std::string, std::less<>> standIns;
  /// The entries whose name or value cannot be decoded, named as the log can show them.
  std::vector<std::string> undecodable;
  bool playerKeyLost = false;
};

Tamed Tame(std::string_view text) {
  Tamed tamed;
  tamed.text.reserve(text.size());
  int depth = 0;
  bool inObject = false;
  bool atName = false;
  // The name of the entry being read, until it is known to be undecodable.
  std::optional<std::string> entry;
  for (std::size_t at = 0; at < text.size();) {
    const char letter = text[at];
    if (letter == '"') {
      const std::size_t end = EndOfText(text, at);
      const std::string_view quoted = text.substr(at, end - at);
      at = end;
      const bool decodes = Decodes(quoted);
      if (std::exchange(atName, false)) {
        if (decodes) {
          entry = nlohmann::json::parse(quoted).get<std::string>();
          tamed.text += quoted;
          continue;
        }
        entry.reset();
        std::string_view name = quoted.substr(1);
        if (name.ends_with('"')) name.remove_suffix(1);
        tamed.undecodable.push_back(fmt::format("{:?}", name));
        // Names of this form are never given by the game.
        const std::string standIn = fmt::format("\x01{}", tamed.standIns.size());
        tamed.text += nlohmann::json(standIn).dump();
        tamed.standIns.insert(standIn);
      } else if (decodes) {
        tamed.text += quoted;
      } else if (depth != 1) {
        // Inside a value of an odd kind, which is left out all the same.
        tamed.text += "\"\"";
      } else {
        tamed.text += "null";
        if (entry) {
          tamed.playerKeyLost |= *entry == SettingsStore::kPlayerKey;
          tamed.undecodable.push_back(fmt::format("{:?}", *entry));
          entry.reset();
        }
      }
      continue;
    }
    if (letter == '-' || (letter >= '0' && letter <= '9')) {
      const std::size_t end = std::min(text.find_first_not_of("+-.0123456789eE", at), text.size());
      const std::string number(text.substr(at, end - at));
      tamed.text += std::isfinite(std::strtod(number.c_str(), nullptr)) ? number : "[]";
      at = end;
      continue;
    }
    if (letter == '{' || letter == '[') {
      if (++depth == 1) inObject = atName = letter == '{';
    } else if (letter == '}' || letter == ']') {
      --depth;
    } else if (depth == 1 && (letter == ',' || letter == ':')) {
      atName = inObject && letter == ',';
    }
    tamed.text += letter;
    ++at;
  }
  return tamed;
}

// The parser's errors quote the file, which holds the player key, so they are dropped; so are the odd values.
std::optional<SettingsStore::Values> Load(const std::string& path) try {
  const Tamed tamed = Tame(ReadFile(path));
  if (tamed.playerKeyLost) return {};
  const auto object = nlohmann::json::parse(tamed.text);
  if (!object.is_object()) return {};
  SettingsStore::Values values;
  std::vector<std::string> odd;
  for (const auto& [key, value] : object.items()) {
    if (value.is_null() || tamed.standIns.contains(key)) continue;
    if (auto read = ReadValue(value)) {
      values[key] = std::move(*read);
    } else {
      odd.push_back(fmt::format("{:?}", key));
    }
  }
  if (!tamed.undecodable.empty()) {
    Log::Warning("These settings could not be decoded and are left out: {}", Join(tamed.undecodable, ", "));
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

/// The entry as it stands in the file.
std::string Entry(const std::string& key, const SettingsStore::Value& value) {
  constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
  const auto held = std::visit([](const auto& inside) { return nlohmann::json(inside); }, value);
  return fmt::format("{}: {}", nlohmann::json(key).dump(-1, ' ', false, kReplace), held.dump(-1, ' ', false, kReplace));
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
  if (!problem_.empty()) {
    Log::Warning("{}", problem_);
    return;
  }
  SettingsWriter::Entries entries;
  for (const auto& [key, value] : values_) entries.emplace(key, Entry(key, value));
  writer_ = std::make_unique<SettingsWriter>(path_, std::move(entries));
}

SettingsFile::~SettingsFile() {
  Save();
  if (!writer_) return;
  writer_->Wait();
  StillKept();
}

void SettingsFile::Wait() {
  if (writer_) writer_->Wait();
}

bool SettingsFile::Persist() {
  if (!writer_) return true;
  SettingsWriter::Changes changes{.cleared = std::exchange(cleared_, false)};
  for (const std::string& key : changedKeys_) {
    const auto found = values_.find(key);
    changes.entries.emplace(key, found == values_.end() ? std::nullopt : std::optional(Entry(key, found->second)));
  }
  changedKeys_.clear();
  writer_->Write(std::move(changes));
  return true;
}

bool SettingsFile::StillKept() {
  const std::string error = writer_ ? writer_->TakeError() : std::string();
  if (error.empty()) return true;
  Log::Error("The settings were not saved. {}", error);
  return false;
}

void SettingsFile::Changed(std::string_view key) {
  if (writer_) changedKeys_.emplace(key);
}

void SettingsFile::Cleared() {
  if (!writer_) return;
  cleared_ = true;
  changedKeys_.clear();
}

}  // namespace kib
