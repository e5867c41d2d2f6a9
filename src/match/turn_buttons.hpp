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
/// Each group fades and slides as its flag says. The panel stands at the end of the table away from the draw pile;
/// at the left end its slides run the other way, so that the colours come in over the table there too.
class TurnButtons final : public Component {
 public:
  static constexpr Vec2 kColorsShown{-130.6f, 0};
  static constexpr Vec2 kColorsHidden{-680, 0};
  static constexpr Vec2 kTurnsAside{549.4f, 0};

  /// From the table's middle to the panel: the call and pass buttons stand inside the table's end, and the colours
  /// beside them clear the played cards.
  static constexpr float kDistanceFromMiddle = 486;

  void ToggleColorButtons(bool visible) { colorsVisible = visible; }
  /// 1 for the table's right end, -1 for its left end.
  void MoveToEnd(float end);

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

  Vec2 AtEnd(Vec2 position) const { return {end_ * position.x, position.y}; }

  float end_ = 1;
};

/// Adds the panel, and gives the scene its buttons and the hand that points at the call button.
void AddTurnButtons(Node& parent, GameScene& scene);

}  // namespace kib
