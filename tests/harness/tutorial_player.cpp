/*
 * Walks through the tutorial by pressing what the screen points at. `PlayTutorialTo` gives each
 * step a moment to move on by itself, then lets `FollowTheScreen` make one press, and repeats this
 * until the wanted step begins or the tutorial no longer advances.
 */
#include "tests/harness/tutorial_player.hpp"

#include "engine/scene/stage.hpp"
#include "match/game_scene.hpp"
#include "menu/vok_game.hpp"
#include "table/game_arrow_indicator.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_pile.hpp"
#include "table/tutorial/simple_tutorial_actor.hpp"
#include "tests/harness/harness.hpp"

namespace kib {
namespace {

constexpr double kReadingTime = 0.8;

/// Goes only by what a player sees, so a step that shows no way on is never left.
void FollowTheScreen(Harness& game) {
  const GameScene& scene = *GameScene::instance;
  // Buttons go before the pile and the pile before other arrows; one press is made per call. With
  // none of them on screen nothing is pressed, and the caller's count of tries runs up.
  for (const char* button : {"Continue", "VokButton", "Colors/Blue"}) {
    if (game.CanPress(button)) return game.Press(button);
  }
  if (scene.CardPileObject->Indicator->IsActiveInScene()) return game.Press(scene.CardPileObject->GetNode());
  if (!scene.ArrowIndicators.empty()) game.Press(*scene.ArrowIndicators.front()->IndicatingObject);
}

}  // namespace

SimpleTutorialActor& OpenTutorial(Harness& game) {
  VokGame::instance->OpenTutorial();
  game.RunUntil([] { return Stage::Find<SimpleTutorialActor>() != nullptr; });
  return *Stage::Find<SimpleTutorialActor>();
}

void PressCard(Harness& game, std::string_view uid) { game.Press(Ref(GameScene::instance->GetCard(uid))->GetNode()); }

void PlayTutorialTo(Harness& game, int step) {
  constexpr int kMostTries = 12;
  const Ref<SimpleTutorialActor> actor = Stage::Find<SimpleTutorialActor>();
  for (int tries = 0, last = actor->step; actor->step != step; ++tries) {
    // Tries count per step: a new step starts again at 0, while more than 12 on the same step
    // throw.
    if (std::exchange(last, actor->step) != actor->step) tries = 0;
    if (tries > kMostTries) throw std::runtime_error(fmt::format("The tutorial is stuck at step {}", actor->step));
    // The wait ends early when the step changes by itself, and then no press is made, as it would
    // fall into the new step.
    for (double waited = 0; waited < kReadingTime && actor->step == last; waited += game.frameSeconds)
      game.RunFrames(1);
    if (actor->step == last) FollowTheScreen(game);
  }
}

}  // namespace kib
