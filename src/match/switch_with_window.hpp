#pragma once

#include <string>

#include "engine/scene/template.hpp"
#include "match/countdown_window.hpp"

namespace kib {

class Label;
class ScrollView;

/// Asks whom to switch hands with. A choice leaves it open; the match scene removes it when the turn moves on.
class SwitchWithWindow final : public CountdownWindow {
 public:
  static constexpr float kRowHeight = 104;

  SwitchWithWindow() : CountdownWindow(kScaleUp) {}

  void SetCaption(const std::string& caption);
  void AddPlayerItem(const std::string& name, int avatar, int cards, int slot);
  /// Leaves the choice to the server.
  void RandomClicked();
  void ScrollTop();

  /// A button whose children are the name, the card count and the avatar.
  Template PlayerItemTemplate;
  Ref<ScrollView> Scroll;
  Ref<Label> RandomText;
  Ref<Label> CaptionText;

 private:
  static constexpr float kScaleUp = 1.3f;

  void Start() override;
};

}  // namespace kib
