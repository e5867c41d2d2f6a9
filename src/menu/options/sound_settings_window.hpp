#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/template.hpp"
#include "theme/popup.hpp"

namespace kib {

class CardFace;
class Label;
class ScrollView;
class Slider;
class TabBar;
class UIRadioButton;
struct LanguageOption;

/// The options: volumes and language on one tab, the game's switches and the card colours on the other. Each is
/// stored as it changes; a match takes them up when the window closes.
class SoundSettingsWindow final : public Popup {
 public:
  static constexpr int kAudioTab = 0;
  static constexpr int kGameTab = 1;

  SoundSettingsWindow() : Popup(kScaleUp) {}

  /// The labels with a fixed text follow the language by themselves; this sees to the tabs.
  void ApplyTranslations();
  /// Shows the stored state.
  void RefreshLayout();
  void ChangeTab(int tab);
  void ScrollTop();
  void AnimationOnClose() override;

  void SoundVolumeChanged();
  void MusicVolumeChanged();

  /// Takes effect when the menu next starts.
  void CleanNamesToggle();
  void KeepArrowToggle();
  void DragToggle();
  void ScaleToggle();
  void CardPileSideToggle();

  /// Past either end, both arrive at the first set.
  void NextCardSkinClicked() { ChooseCardColors(actualCardColors + 1); }
  void PreviousCardSkinClicked() { ChooseCardColors(actualCardColors - 1); }
  /// Paints the previews and stores the choice; nothing happens when there is no such set.
  void SetCardColors(int index);

  void LoadLanguages();
  void PaintLanguages();
  void HighlightLanguage(const std::string& languageCode);
  /// Does nothing while another language is being loaded.
  void LanguageOptionClicked(const LanguageOption& option);

  Ref<Label> CaptionText;
  Ref<TabBar> Tabs;
  Ref<Label> AudioCaption;
  Ref<Label> GameCaption;
  Ref<Node> AudioTab;
  Ref<Node> GameTab;

  /// In percent.
  Ref<Slider> SoundSlider;
  Ref<Slider> MusicSlider;
  Ref<Label> SoundValueText;
  Ref<Label> MusicValueText;
  Ref<Label> LanguageCaptionText;
  Ref<Node> LanguageList;
  /// A button with a picture of its own, the flag as its first child, and a label.
  Template LanguageItemTemplate;
  /// The flags that have come in; their pictures go with the window.
  std::vector<Sprite> downloadedSprites;

  Ref<ScrollView> GameSettingsScroll;
  Ref<UIRadioButton> CleanNamesRadio;
  Ref<UIRadioButton> DragEnabledRadio;
  Ref<UIRadioButton> ScaleEnabledRadio;
  Ref<UIRadioButton> KeepArrowRadio;
  Ref<UIRadioButton> CardPileRightRadio;
  Ref<Label> DragTitle;
  Ref<Label> DragDescription;
  Ref<Label> CardPileTitle;
  Ref<Label> CardColorsCaption;
  /// Red, green, blue and yellow.
  std::vector<Ref<CardFace>> CardPreviews;

 private:
  static constexpr float kScaleUp = 1.2f;

  void Start() override;

  static std::string Titled(std::string_view key, std::string_view value);
  void ChooseCardColors(int index);

  /// The index of the set that the arrows step from.
  int actualCardColors = 0;
};

}  // namespace kib
