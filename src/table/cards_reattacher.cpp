/*
 * Looks for the card with HostCardUID about every 0.3 seconds and hangs its own node on it again,
 * or destroys the node after too many misses.
 */
#include "table/cards_reattacher.hpp"

#include "base/log.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/time.hpp"
#include "match/game_scene.hpp"
#include "table/qx_card.hpp"

namespace kib {
namespace {

constexpr float kCheckInterval = 0.3f;
constexpr int kMostFailedChecks = 30;

}  // namespace

void CardsReattacher::Step() {
  if (Time::Now() <= nextCheckTime) return;
  nextCheckTime = Time::Now() + kCheckInterval;

  Node& node = GetNode();
  QXCard* card = GameScene::instance ? GameScene::instance->GetCard(HostCardUID) : nullptr;
  if (!card) {
    // Thirty misses are tolerated and the 31st destroys the node, at least 9 seconds after the
    // first.
    if (++rechecks_ > kMostFailedChecks) node.Destroy();
    return;
  }

  node.SetParent(card->GetNode());
  node.SendToBack();
  // Local values count from the parent, so they are restored after SetParent.
  node.SetLocalPosition(OriginalLocalPosition);
  node.SetScale(OriginalLocalScale);
  if (ReattachType == kBombAntenna) {
    if (auto* animator = node.TryGet<Animator>()) animator->SetEnabled(true);
    card->SparklingAntena = node;
  }
  Log::Debug("Looks like the ghostie thingie found the card again =)");
  Remove();
}

}  // namespace kib
