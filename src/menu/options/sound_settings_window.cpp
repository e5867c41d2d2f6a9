/*
 * Fills the options window from the stored settings and writes changes back. The switch handlers
 * flip the stored value and call RefreshLayout, which reads it again, so storage and not the
 * widget decides what is shown. The volume handlers go the other way: the slider holds the new
 * value, and storage and SoundSystem are brought in line with it.
 */
#include "menu/options/sound_settings_window.hpp"

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "match/game_scene.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "services/extensions.hpp"
#include "services/sound_system.hpp"
#include "services/stored_volumes.hpp"
#include "services/translator.hpp"
#include "table/card_face.hpp"
#include "theme/caption.hpp"
#include "theme/tab_bar.hpp"
#include "theme/window.hpp"
#include "widgets/ui_radio_button.hpp"

namespace kib {
namespace {

// Sliders run from 0 to 100, stored volumes from 0 to 1: a slider at 35 is stored as 0.35.
constexpr float kPercent = 100;
constexpr char kCardColorsKey[] = "CardColors";
/// Unlike the menu, which starts the music at a tenth, the window shows an unset music volume as 5%.
constexpr StoredVolume kShownMusicVolume{kStoredMusicVolume.key, 0.05f};

/// An option that is stored as 0 or 1.
struct StoredSwitch {
  bool IsOn() const { return Settings().GetInt(key, fallback) != 0; }

  // An unset key counts as its fallback, so the first flip of DragEnabled, whose fallback is true,
  // stores 0.
  void Flip() const {
    SoundSystem::PlayClickSound();
    Settings().SetInt(key, !IsOn());
  }

  std::string_view key;
  bool fallback = false;
};

constexpr StoredSwitch kCleanNames{"CleanNames", false};
constexpr StoredSwitch kKeepArrow{"DirectionStayOnScreen", false};
constexpr StoredSwitch kDrag{"DragEnabled", true};
constexpr StoredSwitch kScaleUpWindows{"ScaleUpEnabled", true};
constexpr StoredSwitch kPileOnRight{"CardPileRight", false};

std::string TabCaption(std::string_view key, bool selected) {
  return selected ? "<b>" + Translator::Get(key) + "</b>" : Translator::Get(key);
}

}  // namespace

void SoundSettingsWindow::Start() {
  Show();
  // Silently, because the change handlers write to storage: an unset music volume, shown as 5,
  // would otherwise be stored as 0.05.
  SoundSlider->SetValueSilently(kStoredSoundVolume.Read() * kPercent);
  MusicSlider->SetValueSilently(kShownMusicVolume.Read() * kPercent);
  // Comes before RefreshLayout, which repaints the stored index: an index without a set has by
  // then been replaced by 0, provided that set 0 exists.
  ChooseCardColors(Settings().GetInt(kCardColorsKey));
  ApplyTranslations();
  RefreshLayout();
  LoadLanguages();
}

void SoundSettingsWindow::ApplyTranslations() {
  kit::Retranslate(GetNode());
  // Choosing the current tab again rewrites both captions in the new language and puts the bold
  // tags back on the selected one.
  ChangeTab(AudioTab->IsActive() ? kAudioTab : kGameTab);
}

void SoundSettingsWindow::RefreshLayout() {
  SoundValueText->SetText(FormatFloat(SoundSlider->Value()) + "%");
  MusicValueText->SetText(FormatFloat(MusicSlider->Value()) + "%");
  CleanNamesRadio->SetChecked(kCleanNames.IsOn());
  KeepArrowRadio->SetChecked(kKeepArrow.IsOn());
  ScaleEnabledRadio->SetChecked(kScaleUpWindows.IsOn());

  const bool drag = kDrag.IsOn();
  DragEnabledRadio->SetChecked(drag);
  DragTitle->SetText(Titled("SETTINGS_CARD_PLAYING_MODE", drag ? "DRAG & DROP" : "CLICK"));
  DragDescription->SetText(
      Translator::Get(drag ? "SETTINGS_CARD_PLAYING_MODE_DRAG_DROP_INFO" : "SETTINGS_CARD_PLAYING_MODE_CLICK_INFO"));

  const bool right = kPileOnRight.IsOn();
  CardPileRightRadio->SetChecked(right);
  CardPileTitle->SetText(Titled("SETTINGS_CARD_PILE_SIDE", Translator::Get(right ? "TITLE_RIGHT" : "TITLE_LEFT")));

  LanguageCaptionText->SetText(Titled("SETTINGS_LANGUAGE", Translator::Language));
  SetCardColors(Settings().GetInt(kCardColorsKey));
}

void SoundSettingsWindow::ChangeTab(int tab) {
  Tabs->Select(tab);
  AudioCaption->SetText(TabCaption("SETTINGS_AUDIO", tab == kAudioTab));
  GameCaption->SetText(TabCaption("SETTINGS_GAME", tab == kGameTab));
  AudioTab->SetActive(tab == kAudioTab);
  GameTab->SetActive(tab == kGameTab);
  SoundSystem::PlayClickSound();
}

void SoundSettingsWindow::ScrollTop() { GameSettingsScroll->ScrollToTop(); }

void SoundSettingsWindow::AnimationOnClose() {
  const bool atTable = Stage::LoadedScene() == SceneIndex::kMatch && GameScene::instance;
  Popup::AnimationOnClose();
  // isClosing is read after the base call, so the match is told only if the popup then counts as
  // closing.
  if (isClosing && atTable) GameScene::instance->SettingsChanged();
}

void SoundSettingsWindow::SoundVolumeChanged() {
  RefreshLayout();
  SoundSystem::SoundVolume = SoundSlider->Value() / kPercent;
  kStoredSoundVolume.Write(SoundSystem::SoundVolume);
  // Played after the new volume is assigned, so that the click gives a sample of it.
  SoundSystem::PlayClickSound();
}

void SoundSettingsWindow::MusicVolumeChanged() {
  RefreshLayout();
  const float volume = MusicSlider->Value() / kPercent;
  kStoredMusicVolume.Write(volume);
  SoundSystem::AssignMusicVolume(volume);
}

void SoundSettingsWindow::CleanNamesToggle() {
  kCleanNames.Flip();
  RefreshLayout();
}

void SoundSettingsWindow::KeepArrowToggle() {
  kKeepArrow.Flip();
  RefreshLayout();
}

void SoundSettingsWindow::DragToggle() {
  kDrag.Flip();
  RefreshLayout();
}

void SoundSettingsWindow::ScaleToggle() {
  kScaleUpWindows.Flip();
  RefreshLayout();
  // Unlike the other switches, this one also acts on the open window, which is scaled anew with
  // its own factor of 1.2.
  kit::ScaleUp(GetNode(), kScaleUp);
}

void SoundSettingsWindow::CardPileSideToggle() {
  kPileOnRight.Flip();
  RefreshLayout();
}

void SoundSettingsWindow::ChooseCardColors(int index) {
  // With sets 0 to 3, stepping on from 3 asks for 4, which is not found and becomes 0; stepping
  // back from 0 asks for -1 and stays at 0.
  actualCardColors = Props::FindItem(ShopCategory::kCardColors, index) ? index : 0;
  SetCardColors(actualCardColors);
}

void SoundSettingsWindow::SetCardColors(int index) {
  const ShopItem* item = Props::FindItem(ShopCategory::kCardColors, index);
  if (!item) return;
  // The set's data lists colours separated by commas, and the first goes to the first preview.
  // Fewer colours leave the remaining previews as they were; more colours than previews make at()
  // throw.
  for (std::size_t card = 0; const std::string& html : Split(item->Data, ',')) {
    CardFace& preview = *CardPreviews.at(card++);
    preview.PaintField(Extensions::ToColor(html));
    preview.PaintMiddle(Extensions::ToColor(html));
  }
  CardColorsCaption->SetText(Titled("SETTINGS_CARD_COLORS", ToUpper(item->Name)));
  Settings().SetInt(kCardColorsKey, index);
}

std::string SoundSettingsWindow::Titled(std::string_view key, std::string_view value) {
  return fmt::format("{}: <b>{}</b>", Translator::Get(key), value);
}

}  // namespace kib
