#pragma once

#include <string>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "theme/element.hpp"

namespace kib {

class Fade;
class Label;

/// Dims the table until the first turn, and shows how many of the players have arrived. When the wait grows long, it
/// asks the server whether the match began without this client.
class WaitingForPlayersPanel final : public Component {
 public:
  static constexpr float kCoverAlpha = 0.227f;

  void UpdateState(int playersReady, int totalPlayers);
  /// The cover stays.
  void HideTexts();
  void FadeoutDestroy() { StartRoutine(FadeOut()); }
  void CheckIfImLate();

  /// The surface that carries the bullets and the caption.
  Ref<Fade> Plate;
  Ref<Node> BulletsTransform;
  Ref<Label> TimeleftText;
  Sprite ReadySprite;
  Sprite UnreadySprite;
  Color ReadyColor;
  Color UnreadyColor;
  float TimeLeft = 10;
  /// The question was sent, or is no longer wanted.
  bool LateChecked = false;

 private:
  void Start() override;
  void Step() override;
  void ShowTimeLeft();
  Routine FadeOut();

  std::string waitingForPlayersText;
};

kit::Element WaitingPanelView();

}  // namespace kib
