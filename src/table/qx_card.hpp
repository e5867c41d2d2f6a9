#pragma once

#include <string>

#include "base/color.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "model/qx_double_sided_data.hpp"

namespace kib {

class Picture;
class QXCardHolder;

/// The view of one card, in a hand or on the table. It judges no play: it moves at once and tells the server, which
/// may send it back.
class QXCard final : public Component {
 public:
  static constexpr Vec2 kSize{254, 372};
  /// The match scene's note on a card that is a bomb.
  static constexpr char kTickingNote[] = "BombTicking";

  struct SpecialTexts {
    std::string name;
    std::string description;
  };

  // Faces and states: qx_card.cpp

  /// The face that is shown. Throws when the card has none on that side.
  QXCardData& GetActualCardData() const { return CardData->Face(actualContent).value(); }
  /// What sorted hands go by.
  int GetCardScore() const;
  void LoadCardContent(int side, bool forced);
  void RefreshMyContent() { LoadCardContent(actualContent, true); }
  void ChangeColor(QXCardColor color, bool colormiddle, bool colorshape, bool refreshGradient = false);
  void TransformIntoGradient(Color color1, Color color2);
  void TranslateTextsOfContent();
  static SpecialTexts GetSpecialCardTranslation(QXCardType type);

  bool IsInHand() const { return actualState == QXCardState::InHolder || actualState == QXCardState::InHolderHovered; }
  /// Does nothing to a card that is not in a hand.
  void ToggleHoverState(bool hovered);
  void ToggleCardState(QXCardState state) { actualState = state; }
  void ToggleOwnership(bool mine);
  void ToggleRaycasting(bool raycastEnabled);
  void ToggleCoverPicture(bool enabled);
  void PaintCoverPicture(Sprite picture);
  /// Gives the card the speeds that it has in a hand.
  void PrepareForLocal();
  void PrepareForRemote() { PrepareForLocal(); }
  /// The card keeps its place on screen. The hand does not list it yet.
  void SetHolder(QXCardHolder& holder);
  void DestroyCard();
  void FadeOutDestroy(float delay);

  // Movement: qx_card_movement.cpp

  /// The hand calls it every frame.
  void UpdateLogic();
  /// Sends the card onto the table; the server is not told.
  void Place();
  void BackToHolder();
  /// Ends whatever takes the card elsewhere: a drag, the way to the table, a fade-out.
  void SettleInHand();
  void StopMovementThread() { movementThread.Stop(); }

  // Effects: qx_card_effects.cpp

  /// An animated turn calls `afterDone` halfway, when the face has changed.
  void FlipSide(int side, bool animated, Action afterDone = {}, bool force = false);
  void AnimateNumbers();
  void StopAnimateNumbers() { numberAnimationThread.Stop(); }
  void ShowSparklingAntena();
  void HideSparklingAntena();
  void Explode();
  void ColorAnimation();

  std::string UID;
  CardPtr CardData;
  float TimeCreated = 0;
  QXCardState actualState = QXCardState::InPile;
  /// The side shown: 0 is the light one, and -1 none yet.
  int actualContent = -1;
  /// Kept after the card is placed.
  Ref<QXCardHolder> MyHolder;
  bool isMine = false;
  /// Offered in the fast-pick window.
  bool FastPickable = false;
  bool IsDragging = false;
  bool IsDestroying = false;
  bool isRotating = false;
  bool isShaking = false;
  bool isPulsing = false;

  /// Where the card rests in its hand, and on the table.
  Vec2 holderPosition;
  float holderRotation = 0;
  Vec2 normalPosition;
  float tableRotation = 0;

  float movementSpeed = 10;
  float rotationSpeed = 10;
  float hoverSpeed = 10;
  /// The lift of a hovered card, and of a resting one.
  float hoverPossitionOffset = 1;
  float Offset = 0;

  Ref<Node> rectTransform;
  Ref<Node> cardContent;
  Ref<Node> cardCover;
  Ref<Node> SparklingAntena;

 private:
  // The pointer: qx_card_input.cpp
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnHidden() override { isShaking = isRotating = false; }
  void OnDestroyed() override { EndDrag(); }
  void Play();
  void BeginDrag();
  void UpdateDrag();
  /// Harmless when the card is not being dragged.
  void EndDrag();

  /// The field of a special card's face; null for any other face.
  Picture* ColorField() const;
  Routine FadeOutRoutine(float delay);

  Vec2 GetMyHolderPosition() const;
  float RestingScale() const;
  void UpdatePulsing();
  Routine PlaceRoutine();

  Routine FlipRoutine(int side, Action afterDone, bool force);
  void Shake();
  void StopShaking();
  Routine ShakeRoutine();
  Routine ExplodeRoutine();

  int DragStartChildIndex = 0;
  bool raycast_ = true;
  float hoveroffset_ = 0;
  RoutineHandle movementThread;
  RoutineHandle numberAnimationThread;
  RoutineHandle shakeThread;
  RoutineHandle fadeOut_;
};

}  // namespace kib
