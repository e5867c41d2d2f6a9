#include "services/translator.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"
#include "services/routine_helpers.hpp"
#include "theme/caption.hpp"

namespace kib {
namespace {

constexpr std::array kOtherLanguages{"SK", "PT", "ES", "DE", "TR", "FR"};

// The saved setting comes before the device language and is compared as it stands, so a saved "sk"
// ends as "EN". "EN" is missing from the list because it is the result for any code not found
// there.
std::string ChooseLanguage() {
  std::string code = Settings().GetString("PrefferedLanguage");
  if (code.empty()) {
    code = ToUpper(ThisDevice().SystemLanguage());
    if (code == "CS") code = "SK";
  }
  return std::ranges::count(kOtherLanguages, code) ? code : "EN";
}

Translator::Table ReadTable(std::string_view content) {
  Translator::Table table;
  const std::string lines = Replace(content, "\r", "");
  for (const std::string_view line : SplitViews(lines, '\n')) {
    // The first sign splits the line, so "A=b=c" gives key "A" and text "B=C". Lines without one
    // are skipped, and a repeated key keeps its last text.
    const std::size_t sign = line.find('=');
    if (sign != line.npos) table[std::string(line.substr(0, sign))] = ToUpper(line.substr(sign + 1));
  }
  return table;
}

/// Any web page has lines with an equals sign, but none with one of the game's keys before it.
bool IsTextTable(std::string_view content) {
  const Translator::Table builtIn = ReadTable(Translator::FallbackLanguageFile());
  return std::ranges::any_of(ReadTable(content), [&](const auto& entry) { return builtIn.contains(entry.first); });
}

}  // namespace

std::string Translator::Get(std::string_view key) {
  const auto found = Texts.find(key);
  return found == Texts.end() ? "???" : found->second;
}

std::string Translator::Fill(std::string_view text, std::initializer_list<std::string> values) {
  std::string filled;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // The digit after the sign is turned into an index: "%1" gives 0, while "%0" gives -1 and
    // stays in the text. One digit is read, so "%12" is the first value followed by "2".
    const int place = text[at] == '%' && at + 1 < text.size() ? text[at + 1] - '1' : -1;
    if (place >= 0 && place < std::ssize(values)) {
      filled += values.begin()[place];
      ++at;
    } else {
      filled += text[at];
    }
  }
  return filled;
}

void Translator::CreateSingleton() {
  // A second component removes itself here and leaves the running one and its table alone.
  if (o) return GetNode().Destroy();
  o = this;
  GetNode().KeepAcrossScenes();
  ReloadMyLanguage();
}

void Translator::ReloadLanguage() {
  if (o) o->ReloadMyLanguage();
}

void Translator::ReloadMyLanguage() {
  Language = ChooseLanguage();
  LoadLanguageFile();
}

void Translator::LoadLanguageFile() {
  const std::string address = Config().webHost + "/Helpers/Translations/fetchlanguage.php?language=" + Language;
  RestartRoutine(fetch_, RoutineHelpers::GetRequestRoutine(address, OnLanguageLoaded));
}

void Translator::OnLanguageLoaded(const std::optional<std::string>& content) {
  // An error page can arrive as a normal reply, so content without a known key is dropped before
  // it can replace the texts.
  ParseLanguage(content && IsTextTable(*content) ? content : std::nullopt);
}

std::string Translator::FallbackLanguageFile() {
  const std::string folder = DataPath("texts");
  std::string table;
  for (const std::string& name : ListFiles(folder)) {
    // The added line break keeps the last line of one file from joining the first line of the
    // next.
    if (name.ends_with(".txt")) table += ReadFile(JoinPath(folder, name)) + '\n';
  }
  return table;
}

void Translator::ParseLanguage(const std::optional<std::string>& content) {
  Texts = ReadTable(content.value_or(""));
  if (Texts.empty()) Texts = ReadTable(FallbackLanguageFile());
  // `Texts` must be in place before this lookup, and before the event and the reload below, whose
  // listeners may look texts up.
  Settings().SetString("TranslatedConnecting", Get("CONNECTING"));
  // Screens made before then could show no text of their own yet.
  if (!std::exchange(Initialized, true)) kit::FirstTableArrived().Raise();
  if (ForceReload) Guard([] { ForceReloadLanguageUI(); });
  ForceReload = false;
}

}  // namespace kib
