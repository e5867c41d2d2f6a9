/*
 * Moves the colour group and the turn group toward the state their flags ask for. Callers change
 * only the flags or the end; Step then steers alpha and position a little each frame, with x
 * mirrored at the left end.
 */
#include "match/turn_buttons.hpp"

#include "base/text.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

constexpr float kFadeSpeed = 5;
constexpr float kSlideSpeed = 1500;

void Steer(Fade& group, bool visible, Vec2 position) {
  Node& node = group.GetNode();
  group.Alpha = MoveAtSpeed(group.Alpha, visible ? 1 : 0, kFadeSpeed);
  node.SetLocalPosition(MoveAtSpeed(node.LocalPosition(), position, kSlideSpeed));
  // A group stays active while it fades out and is switched off once alpha reaches exactly 0.
  node.SetActive(group.Alpha != 0);
}

}  // namespace

void TurnButtons::Start() {
  const std::pair<Ref<Label>, const char*> captions[]{
      {ToRedText, "TURN_TO_R"},    {ToGreenText, "TURN_TO_G"},   {ToBlueText, "TURN_TO_B"},
      {ToYellowText, "TURN_TO_Y"}, {SayKibText, "TURN_SAY_KIB"}, {SkipTurnText, "TURN_SKIP_TURN"},
  };
  for (const auto& [label, key] : captions) label->SetText(Replace(Translator::Get(key), "//", "\n"));
}

void TurnButtons::Step() {
  // Showing the colours slides them from -680 to -130.6, and the turn buttons by the same 549.4,
  // in about 0.37 seconds at either end.
  Steer(*colorsGroup, colorsVisible, AtEnd(colorsVisible ? kColorsShown : kColorsHidden));
  Steer(*turnGroup, turnsVisible, AtEnd(colorsVisible ? kTurnsAside : Vec2()));
}

void TurnButtons::MoveToEnd(float end) {
  end_ = end;
  GetNode().SetLocalPosition({end * kDistanceFromMiddle, 0});
  // A hidden group starts its next slide from the right side.
  if (!colorsVisible) colorsGroup->GetNode().SetLocalPosition(AtEnd(kColorsHidden));
}

}  // namespace kib
