#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace kib {

/// The player's stored options, login data and flags. A key read as another type than it holds gives the fallback.
/// This class keeps them in memory only.
class SettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// The key that the player logs in with. A stored file in which it cannot be read is not read in part.
  static constexpr char kPlayerKey[] = "MyToken";

  virtual ~SettingsStore() = default;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return values_.contains(key); }
  const Values& All() const { return values_; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Changes are saved by themselves within a moment; this saves them now.
  void Save();
  void Update(double seconds);

 protected:
  /// False when the values could not be kept; they are then offered again later.
  virtual bool Persist() { return true; }
  /// Asked at every update, for a store that keeps its values after Persist has returned: false once each time that
  /// has failed, and the values are then offered again later.
  virtual bool StillKept() { return true; }
  /// Told of each key that is set, changed or deleted, and of the deletion of all.
  virtual void Changed(std::string_view /*key*/) {}
  virtual void Cleared() {}

  Values values_;

 private:
  void Set(std::string_view key, Value value);

  bool changed_ = false;
  double secondsUntilSave_ = 0;
};

}  // namespace kib
