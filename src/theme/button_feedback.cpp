#include "theme/button_feedback.hpp"

#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"

namespace kib {
namespace {

/// A wide face moves by a number of units, a small one by a share of its size.
constexpr float kSwellUnits = 12;
constexpr float kMostSwell = 0.08f;
constexpr float kRate = 22;
constexpr float kSettled = 0.0005f;
constexpr float kDimmedAlpha = 0.6f;

}  // namespace

void ButtonFeedback::Animate() {
  if (!button_) button_ = GetNode().TryGet<Button>();
  const Button* button = button_.Get();
  if (!button) return;

  const bool dimmed = !button->IsInteractable();
  if (std::exchange(dimmed_, dimmed) != dimmed) Face().GetOrAdd<Fade>().Alpha = dimmed ? kDimmedAlpha : 1;

  float target = 1;
  if (!dimmed && button->IsHovered()) {
    const float swell = std::min(kMostSwell, kSwellUnits / std::max(1.0f, GetNode().Size().x));
    target += button->IsPressed() ? -swell : swell;
  }
  Swell(std::abs(target - factor_) < kSettled ? target : Approach(factor_, target, kRate));
}

Node& ButtonFeedback::Face() const {
  Node* face = GetNode().FindChild("Face");
  return face ? *face : GetNode();
}

void ButtonFeedback::Swell(float factor) {
  if (factor == factor_) return;
  Node& face = Face();
  // Whatever else scales the face keeps its say.
  if (face.Scale() != restScale_ * factor_) restScale_ = face.Scale();
  factor_ = factor;
  face.SetScale(restScale_ * factor);
}

}  // namespace kib
