#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.hpp"
#include "engine/scene/template.hpp"
#include "theme/popup.hpp"

namespace kib {

class Label;
class ScrollView;
class UISlider;

/// The rules editor of a running match. Anybody may look; only the lobby's master changes and saves. Its template is
/// "GameConsoleProps".
class GameConsolePropsWindow final : public Popup {
 public:
  void CloseClicked() { Close(); }
  void PropRadioClicked(Ref<Node> row);
  void GameModeClicked(const std::string& gameMode);
  void RefreshGameModes();
  std::string GetGameModesString() const;
  void SaveClicked();

  /// A button with the children "Mark", "Label" and a `UIRadioButton`.
  Template LobbyPropTemplate;
  /// In the order of `MatchModes::Editable`.
  std::vector<Ref<Node>> GameModeIcons;
  /// The save button's.
  std::vector<Ref<Label>> TranslatedTexts;
  /// In the order of `kMatchSliders`.
  std::vector<Ref<UISlider>> PropSliders;
  Ref<Label> CaptionText;
  Ref<Node> TurnTimePropContent;
  Ref<ScrollView> Scroll;

 private:
  void Start() override;

  void AddPropRow(const std::string& color, const std::string& propName, const std::string& caption,
                  const std::string& description, bool enabled);
  bool IsOn(std::string_view property) const { return changedProperties.GetOr(property) == "1"; }
  /// Only for the master, and only a property that the lobby has.
  void Toggle(std::string_view property);

  PropertyMap changedProperties;
  std::string oldGamemodes;
};

}  // namespace kib
