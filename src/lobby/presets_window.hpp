#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "base/color.hpp"
#include "engine/scene/template.hpp"
#include "theme/popup.hpp"

namespace kib {

class Label;
class PresetRow;
class ScrollView;

/// The player's saved lobby settings, to load, delete, rename or colour. It asks the server for them once, and sends
/// each change as it is made.
class PresetsWindow final : public Popup {
 public:
  static constexpr int kLongestName = 32;

  PresetsWindow() : Popup(1.2f, WhenClosed::Deactivate) {}

  void Show() override;
  /// Replaces the rows with those of the server's pack.
  void LoadPresets(int count, std::string_view pack);
  /// A colour that does not exist is the first.
  void CreatePresetRow(const std::string& id, const std::string& name, const std::string& created, int used, int color);
  /// Writes the name into the row that was acted on last.
  void RenameConfirm(const std::string& name);
  std::pair<std::string, Ref<Node>> GetLastRow() const { return {lastRowId, lastRow}; }
  void ScrollTop();

  Template PresetRowTemplate;
  Ref<ScrollView> Scroll;
  Ref<Node> NoPresetsObject;
  Ref<Label> CaptionText;
  std::array<Color, 8> ColorOptions;

 private:
  void Start() override;

  void RefreshNoPresetsObject();
  void Remember(const PresetRow& row);
  void Ask(Ref<PresetRow> row, const char* questionKey, void (PresetsWindow::*onYes)(PresetRow&));
  void Load(PresetRow& row);
  void Delete(PresetRow& row);
  void Rename(PresetRow& row);
  void CycleColor(Ref<PresetRow> row);
  void Paint(PresetRow& row, int color) const;

  std::string lastRowId;
  Ref<Node> lastRow;
};

}  // namespace kib
