/*
 * Places bunnies at registered hiding spots and moves each one from there to a resting place and
 * back. Callers register spots in a shared list, and a new bunny takes one that no living bunny
 * occupies. Routines and pointer events only choose a target position, while the per-frame step
 * glides towards it and sets the opacity. The busy flag keeps pointer events and timers from
 * changing the target while a routine runs the entrance or the exit.
 */
#include "match/seasonal/bunbun_peeker.hpp"

#include "base/random.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "services/resource_cache.hpp"

namespace kib {
namespace {

constexpr int kSpotDraws = 100;
constexpr float kSpotRadius = 0.5f * kCanvasUnitsPerWorldUnit;
constexpr float kDuckDistance = 15;
constexpr float kOvershoot = 10;
constexpr float kOvershootSeconds = 0.3f;
constexpr float kRetreatSeconds = 1;
constexpr float kGlideRate = 12;
/// It fades over the last of its way home, since what it hides behind may not cover all of it.
constexpr float kFadeDistance = 40;
constexpr int kShortestStay = 5;
constexpr int kLongestStay = 9;
constexpr int kShortestScare = 1;
constexpr int kLongestScare = 2;

float WholeSeconds(int least, int most) { return static_cast<float>(Random::Shared().Int(least, most + 1)); }

}  // namespace

std::vector<BunbunPeeker::BunBunPosition> BunbunPeeker::peekDatas;

void BunbunPeeker::RegisterPeekData(const BunBunPosition& spot) {
  ForgetTheGone();
  peekDatas.push_back(spot);
}

void BunbunPeeker::CreateRandomPeeker() {
  ForgetTheGone();
  if (peekDatas.empty()) return;
  // Only the starting spot is random. From there the loop tries each spot once, wrapping round:
  // with 3 spots and a draw of 50 the order is 2, 0, 1.
  const std::size_t first = Random::Shared().Int(0, kSpotDraws);
  for (std::size_t tried = 0; tried < peekDatas.size(); ++tried) {
    if (CreatePeeker(peekDatas[(first + tried) % peekDatas.size()])) return;
  }
}

bool BunbunPeeker::CreatePeeker(const BunBunPosition& spot) {
  // Both places are compared in canvas space, so spots under different parents can still count as
  // the same one.
  const Vec2 hidingPlace = spot.t->ToCanvas().Apply(spot.startPosition);
  const bool taken = std::ranges::any_of(bunbunPool, [&](const Ref<BunbunPeeker>& bunny) {
    return bunny &&
           Distance(bunny->GetNode().Parent().ToCanvas().Apply(bunny->startPosition), hidingPlace) <= kSpotRadius;
  });
  if (taken) return false;

  auto& bunny = ResourceCache::Get("Bunbuns", kTemplatePath).Object.Instantiate<BunbunPeeker>(*spot.t);
  bunbunPool.emplace_back(bunny);
  bunny.ChangeColor(spot.color);
  bunny.Peek(*spot.t, spot.childIndex, spot.startPosition, spot.peekPosition, spot.rotation, spot.scale);
  return true;
}

// Spots whose parent is gone must be dropped before use, because CreatePeeker dereferences the
// parent.
void BunbunPeeker::ForgetTheGone() {
  std::erase_if(peekDatas, [](const BunBunPosition& spot) { return !spot.t; });
  std::erase(bunbunPool, Ref<BunbunPeeker>());
}

void BunbunPeeker::ChangeColor(Color color) {
  GetNode().Get<Picture>().SetColor(color);
  GetNode().Child(0).Get<Picture>().SetColor(color);
}

void BunbunPeeker::Peek(Node& parent, int childIndex, Vec2 start, Vec2 peek, float rotation, float scale) {
  Node& node = GetNode();
  node.SetParent(parent);
  node.SetSiblingIndex(childIndex);
  node.SetLocalPosition(start);
  node.SetScale(scale);
  node.SetAngle(rotation);

  startPosition = start;
  peekPosition = peek;
  // Up reads the node's angle, so the rotation has to be set before this. At angle 0 the bunny
  // rests 15 units above the peek position.
  peekOutPosition = peek + Up() * kDuckDistance;
  destroyTime = Time::Now() + WholeSeconds(kShortestStay, kLongestStay);
  StartRoutine(ComeOut());
}

void BunbunPeeker::Step() {
  // Gliding goes on while a routine is busy, since the routines only set targets.
  Glide();
  if (isBusy) return;
  if (notScaredTimeout > 0) {
    notScaredTimeout -= Time::Delta();
    if (notScaredTimeout <= 0) actualPosition = peekOutPosition;
  }
  if (destroyTime != 0 && Time::Now() > destroyTime) StartRoutine(Leave());
}

void BunbunPeeker::OnPointerEnter(const PointerEvent&) {
  if (isBusy) return;
  // Stops the countdown, so the bunny stays down for as long as the pointer is over it.
  notScaredTimeout = 0;
  actualPosition = peekPosition;
}

void BunbunPeeker::OnPointerExit(const PointerEvent&) {
  if (!isBusy) notScaredTimeout = WholeSeconds(kShortestScare, kLongestScare);
}

void BunbunPeeker::Glide() {
  const Vec2 position = Approach(GetNode().LocalPosition(), actualPosition, kGlideRate);
  GetNode().SetLocalPosition(position);
  // Opacity follows the distance from the hiding place: 10 units away gives 0.25, and 40 or more
  // gives 1.
  GetNode().Get<Fade>().Alpha = Clamp01(Distance(position, startPosition) / kFadeDistance);
}

Vec2 BunbunPeeker::Up() const {
  const float angle = Radians(GetNode().Angle());
  return {-std::sin(angle), std::cos(angle)};
}

Routine BunbunPeeker::ComeOut() {
  isBusy = true;
  actualPosition = peekOutPosition + Up() * kOvershoot;
  co_await Seconds(kOvershootSeconds);
  actualPosition = peekOutPosition;
  isBusy = false;
}

// The busy flag is never cleared here, which keeps Step from starting a second exit before the
// node is destroyed.
Routine BunbunPeeker::Leave() {
  isBusy = true;
  actualPosition = peekOutPosition + Up() * kOvershoot;
  co_await Seconds(kOvershootSeconds);
  actualPosition = startPosition;
  co_await Seconds(kRetreatSeconds);
  GetNode().Destroy();
}

}  // namespace kib
