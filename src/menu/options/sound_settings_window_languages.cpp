/*
 * Gets the list of languages from the web host, keeps it in Props for later windows and paints an
 * entry per language. The flags are requested separately, entry by entry. Choosing an entry stores
 * its code, has Translator reload and moves the highlight.
 */
#include "base/log.hpp"
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "menu/options/sound_settings_window.hpp"
#include "platform/json.hpp"
#include "platform/platform.hpp"
#include "services/extensions.hpp"
#include "services/translator.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

constexpr std::size_t kMostLanguages = 100;

// The try covers the whole body, so an exception at any entry discards the list and returns
// nothing rather than a part of it.
std::optional<std::vector<LanguageOption>> ReadLanguages(const std::string& json) try {
  std::vector<LanguageOption> languages;
  for (const Json::Dictionary& entry : Json::ReadDictionaries(json)) {
    if (languages.size() == kMostLanguages) break;
    languages.push_back({.Name = Json::ValueOf(entry, "Name"),
                         .Flag = Json::ValueOf(entry, "Flag"),
                         .LanguageCode = Json::ValueOf(entry, "LanguageCode")});
  }
  return languages;
} catch (const std::exception& error) {
  Log::Warning("The list of languages is unreadable: {}", error.what());
  return std::nullopt;
}

}  // namespace

void SoundSettingsWindow::LoadLanguages() {
  // A reply that was missing or unreadable leaves the list unset, so the next window asks again.
  if (Props::AvaiableLanguages) return PaintLanguages();
  const std::string address = Config().webHost + "/Helpers/Translations/languages.php?v=" + FormatFloat(Time::Now());
  Extensions::GetRequest(*this, address, [this](const std::optional<std::string>& reply) {
    if (reply) Props::AvaiableLanguages = ReadLanguages(*reply);
    PaintLanguages();
  });
}

void SoundSettingsWindow::PaintLanguages() {
  if (!Props::AvaiableLanguages) return;
  for (const LanguageOption& option : *Props::AvaiableLanguages) {
    const Ref entry = LanguageItemTemplate.Instantiate(*LanguageList);
    // Hidden until the flag's request is answered. A failed download still shows the entry, with
    // the template's own icon.
    entry->SetActive(false);
    // HighlightLanguage finds the chosen entry by this name.
    entry->SetName(option.LanguageCode);
    entry->FindBelow<Label>()->SetText(option.Name);
    entry->Get<Button>().OnClick.Add(Bind(*this, &SoundSettingsWindow::LanguageOptionClicked, option));

    const std::string address = Config().webHost + "/Helpers/flag.php?ID=" + PercentEncode(option.Flag);
    Extensions::DownloadSprite(*this, address, [this, entry](const Sprite& flag) {
      if (flag) {
        downloadedSprites.push_back(flag);
        entry->Child(0).Get<Picture>().SetSprite(flag);
      }
      entry->SetActive(true);
    });
  }
  HighlightLanguage(Translator::Language);
}

void SoundSettingsWindow::HighlightLanguage(const std::string& languageCode) {
  for (const Node* entry : LanguageList->Children()) {
    entry->Get<Picture>().SetColor(entry->Name() == languageCode ? Palette::Selected : Palette::Row);
  }
}

void SoundSettingsWindow::LanguageOptionClicked(const LanguageOption& option) {
  // ForceReload doubles as the lock: it is set below before the reload starts, and further clicks
  // are ignored until it is cleared.
  if (Translator::ForceReload) return;
  Settings().SetString("PrefferedLanguage", option.LanguageCode);
  // Uses the clicked code, since Translator::Language may still name the former one.
  LanguageCaptionText->SetText(Titled("SETTINGS_LANGUAGE", option.LanguageCode));
  Translator::ForceReload = true;
  Translator::ReloadLanguage();
  HighlightLanguage(option.LanguageCode);
}

}  // namespace kib
