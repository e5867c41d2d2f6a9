#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Label;
class Picture;

/// The draw pile. A press asks the server for a card; it also shows the waiting penalty, the turn's countdown and
/// the number of spectators.
class QXCardPile final : public Component {
 public:
  static constexpr float kRestScale = 0.9f;
  static constexpr float kRestBorderAlpha = 0.3f;

  /// Fades and pops the pile in; it must be active.
  void Show();

  void SetDrawCount(int count) { DrawCount = static_cast<float>(count); }
  void AddDrawCount(int count) { DrawCount += static_cast<float>(count); }
  void ClearDrawCount() { DrawCount = 0; }
  void StartTicking(int seconds);
  void StopTicking() { TimeLeftObject->SetActive(false); }
  void UpdateStatusPanel(int watchers);
  void StatusPanelClicked();
  void ToggleIndicator(bool enabled) { Indicator->SetActive(enabled); }

  /// The cards that the next draw takes.
  float DrawCount = 0;
  float SecondsLeft = 0;

  /// Holds the marks, and is kept upright however the pile is turned.
  Ref<Node> Marks;
  Ref<Node> Indicator;
  Ref<Picture> BorderImage;
  Ref<Picture> SkinImage;
  Ref<Node> TimeLeftObject;
  Ref<Label> TimeLeftText;
  Ref<Node> DrawCounter;
  Ref<Label> DrawCounterText;
  Ref<Node> StatusPanel;
  Ref<Label> StatusWatcherText;
  Ref<Node> StatusWatcherIcon;

 private:
  void Step() override;
  void OnHidden() override { isAnimating = false; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

  void UpdateCountdown();
  void RefreshTimeLeftText();
  void UpdateDrawCounter();
  Routine FadeIn();
  Routine Pop();

  float actualScale = kRestScale;
  bool isAnimating = false;
  float ActualDrawCount = 0;
  int LastDrawSound = 0;
};

}  // namespace kib
