/*
 * Reads and changes typed settings in memory, and saves them at intervals. A change sets changed_
 * and tells the subclass through Changed or Cleared; Update counts down and calls Save, which has
 * Persist keep the values. A failed Persist or a false StillKept leaves changed_ set, so that a
 * later Update tries again.
 */
#include "platform/settings_store.hpp"

namespace kib {
namespace {

// A dragged slider changes its setting in every frame.
constexpr double kSecondsBetweenSaves = 0.2;
constexpr double kSecondsAfterFailedSave = 5;

template <class T>
const T* Find(const SettingsStore::Values& values, std::string_view key) {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

int SettingsStore::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(values_, key);
  return value ? *value : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(values_, key);
  return value ? *value : fallback;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(values_, key);
  return value ? *value : std::string(fallback);
}

void SettingsStore::Set(std::string_view key, Value value) {
  // The value is copied rather than moved, because it is still needed below when the key exists
  // already.
  const auto [entry, added] = values_.try_emplace(std::string(key), value);
  // Setting an equal value again causes no save and no call of Changed. An int 1 and a float 1 are
  // not equal, as the variant compares types first.
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  changed_ = true;
  Changed(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) == 0) return;
  changed_ = true;
  Changed(key);
}

void SettingsStore::DeleteAll() {
  values_.clear();
  changed_ = true;
  Cleared();
}

void SettingsStore::Save() {
  if (!changed_) return;
  changed_ = !Persist();
  secondsUntilSave_ = changed_ ? kSecondsAfterFailedSave : kSecondsBetweenSaves;
}

void SettingsStore::Update(double seconds) {
  if (!StillKept()) {
    changed_ = true;
    secondsUntilSave_ = kSecondsAfterFailedSave;
  }
  // The countdown runs on below zero while nothing changes, so the first change after a quiet
  // spell is saved in the next Update, and a steady stream of changes about every 0.2 seconds.
  secondsUntilSave_ -= seconds;
  if (secondsUntilSave_ <= 0) Save();
}

}  // namespace kib
