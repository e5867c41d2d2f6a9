#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/color.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace kib {

class Fade;

/// A menu of text rows that opens at the pointer, reports the row that is clicked, and closes at any release or at
/// Escape.
class QXDropDown final : public Component {
 public:
  using ItemClicked = std::function<void(const std::string& label)>;

  /// An entry that makes a gap, and the start of one that cannot be chosen.
  static constexpr const char* kSeparator = "/sep";
  static constexpr const char* kDisabled = "/d";

  /// Empty entries are skipped. `itemClicked` gets the label as shown: in capitals, without its marker.
  static void Show(Node& canvas, ItemClicked itemClicked, const std::vector<std::string>& items);
  /// Whether this frame's Escape is a menu's: one is open, or one closed at it. Whatever else answers Escape leaves
  /// it alone then, so that one press closes one thing.
  static bool TakesEscape();

  void BuildMenu(ItemClicked itemClicked, const std::vector<std::string>& items);
  void Clicked(const std::string& text);

  Template RowTemplate;
  Template SeparatorTemplate;
  Color NormalColor, HoverColor, DownColor;
  Ref<Fade> Group;

 private:
  void Step() override;

  void AddRow(const std::string& entry);
  float OpenScale() const;
  void PlaceAt(Vec2 canvasPoint);
  Routine Morph(float fromScale, float fromAlpha, float scale, float alpha);

  ItemClicked clickedaction;
  bool isclosing_ = false;
  std::int64_t escapedAtFrame_ = -1;
};

}  // namespace kib
