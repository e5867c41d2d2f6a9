#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/scene/component.hpp"

namespace kib {

/// Chooses the language, fetches its table from the web host and answers every screen's lookups.
/// The table outlives the component, which each reset replaces.
class Translator final : public Component {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  /// The key's text in capitals, or "???".
  static std::string Get(std::string_view key);
  /// The same with texts or numbers in the places of "%1", "%2" and so on. They keep their case.
  template <class... Args>
  static std::string Get(std::string_view key, const Args&... values) {
    return Fill(Get(key), {fmt::to_string(values)...});
  }
  /// A placeholder without a value stays, and so does one inside a value.
  static std::string Fill(std::string_view text, std::initializer_list<std::string> values);

  /// Set `ForceReload` first to have the open screens translated again.
  static void ReloadLanguage();
  /// Takes this table into use; the built-in one when it is absent or has no entries.
  static void ParseLanguage(const std::optional<std::string>& content);
  /// The built-in English table.
  static std::string FallbackLanguageFile();

  static inline Ref<Translator> o;
  static inline Table Texts;
  /// Such as "EN"; empty before the first choice.
  static inline std::string Language;
  static inline bool Initialized = false;
  static inline bool ForceReload = false;

 private:
  void Start() override { CreateSingleton(); }
  void CreateSingleton();
  void ReloadMyLanguage();
  void LoadLanguageFile();
  /// Parses what the fetch delivered, or the built-in table when it delivered nothing usable.
  static void OnLanguageLoaded(const std::optional<std::string>& content);
  /// Defined beside the menu screens that it translates.
  static void ForceReloadLanguageUI();

  RoutineHandle fetch_;
};

}  // namespace kib
