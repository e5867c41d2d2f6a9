#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "theme/element.hpp"

namespace kib {

class Fade;
class GameScene;
class Label;
class QXButton;

/// The player's buttons on the table: the four colours, and the call and pass buttons, which make way for them.
/// Each group fades and slides as its flag says.
class TurnButtons final : public Component {
 public:
  static constexpr Vec2 kColorsShown{-130.6f, 0};
  static constexpr Vec2 kColorsHidden{-680, 0};
  static constexpr Vec2 kTurnsAside{549.4f, 0};

  /// Right of the table's middle on a screen of the usual width: beyond the draw pile on either side of it, and above
  /// the crown and the words of a player on the right.
  static constexpr Vec2 kPlace{700, 48};

  void ToggleColorButtons(bool visible) { colorsVisible = visible; }

  bool colorsVisible = false;
  bool turnsVisible = false;

  Ref<Fade> colorsGroup;
  Ref<Fade> turnGroup;
  /// Red, green, blue and yellow.
  std::vector<Ref<QXButton>> ColorButtons;
  Ref<Label> ToRedText;
  Ref<Label> ToGreenText;
  Ref<Label> ToBlueText;
  Ref<Label> ToYellowText;
  Ref<Label> SayKibText;
  Ref<Label> SkipTurnText;

 private:
  void Start() override;
  void Step() override;
};

/// Adds the panel, and gives the scene its buttons and the hand that points at the call button.
void AddTurnButtons(Node& parent, GameScene& scene);

}  // namespace kib
