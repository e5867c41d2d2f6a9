#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.hpp"
#include "theme/popup.hpp"

namespace kib {

class Label;
class ScrollView;
class UISlider;

/// A slider for each group of cards in the lobby's draw pile. The lobby screen sends their changes and fills in the
/// server's values; a spinner shows until it has.
class CardPileTuneWindow final : public Popup {
 public:
  struct Entry {
    std::string key;
    /// Gives the number of cards from the slider's value "%n"; empty when they are the same.
    std::string formula;
    Ref<Label> caption;
    Ref<UISlider> slider;
  };

  CardPileTuneWindow() : Popup(1.2f, WhenClosed::Deactivate) {}

  void Show() override;
  void Close() override;
  void ToggleLoading(bool isLoading);
  void UpdateSliderValue(std::string_view key, std::string_view value);
  void DefaultClicked();
  void ScrollTop();

  Ref<Label> CaptionTitle;
  Ref<Label> ButtonResetText;
  Template PropertyRow;
  Ref<Node> RowsContent;
  Ref<Node> Spinner;
  Ref<ScrollView> Scroll;
  std::vector<Entry> ValueList;

 private:
  void Start() override;
  void OnHidden() override;
  void OnDestroyed() override;
  void Translate();

  bool loading = true;
};

}  // namespace kib
