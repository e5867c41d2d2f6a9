#pragma once

#include <string>
#include <string_view>

#include "engine/ui/slider.hpp"

namespace kib {

/// How a rule of "model/lobby_rules.hpp" is presented, in the lobby and in the match's rules editor.
struct RuleCaption {
  /// The translated `UISlider::displayformat` of a slider.
  std::string SliderFormat() const;
  SliderRange Range() const;

  std::string_view Key;
  std::string_view Emoji;
  /// Translation keys. A row of the card pile has no description, and only a slider that counts something a unit.
  const char* Title = "";
  const char* Description = "";
  const char* Unit = "";
};

/// Knows the toggles, modes, sliders and card-pile rows; throws for another key.
const RuleCaption& CaptionOfRule(std::string_view key);

}  // namespace kib
