/*
 * Runs scene changes one at a time through static state that outlives any single request.
 * ChangingScene guards entry, destination_ tells where the running change leads, and next_ holds
 * at most one change to follow it. The routine Change does the work and, at its end, either starts
 * the waiting change or hides the curtain.
 */
#include "services/courtains.hpp"

#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "net/scene_index.hpp"
#include "theme/layers.hpp"
#include "theme/palette.hpp"

namespace kib {

void Courtains::ChangeScene(int scene, float delaySeconds) {
  if (ChangingScene) return;
  // A scene that was opened without the menu has no curtain yet.
  if (!o) o = AddCurtain();
  ChangingScene = true;
  destination_ = scene;
  o->SetActive(true);
  o->StartRoutine(o->Change(scene, delaySeconds));
}

void Courtains::ForceChangeScene(int scene) {
  if (o) o->StopRoutines();
  Reset();
  ChangeScene(scene);
}

void Courtains::ChangeSceneInTurn(int scene) {
  if (!ChangingScene) return ChangeScene(scene);
  // With A under way and B waiting, a request for C replaces B, while another request for A
  // changes nothing.
  const bool resetting = destination_ == SceneIndex::kReset || next_ == SceneIndex::kReset;
  if (!resetting && scene != destination_) next_ = scene;
}

void Courtains::Reset() {
  ChangingScene = false;
  next_.reset();
}

void Courtains::Start() {
  // ChangeScene may have stored this very curtain in `o` already, so only a different one makes it
  // a duplicate.
  if (o && o != this) return GetNode().Destroy();
  o = this;
  GetNode().KeepAcrossScenes();
  // ChangeScene can create the curtain and begin a change before this runs, and the node must then
  // stay active.
  SetActive(ChangingScene);
}

Routine Courtains::Change(int scene, float delaySeconds) {
  co_await Seconds(delaySeconds);
  BlackImage->TakesHits = true;
  // At the default speeds closing takes about 0.25 seconds and opening about 0.33.
  for (float alpha = 0; alpha < 1; alpha += BlackSpeed * Time::Delta()) {
    BlackImage->SetAlpha(alpha);
    co_await NextFrame();
  }
  Stage::LoadScene(scene);
  BlackImage->TakesHits = false;
  for (float alpha = 1; alpha > 0; alpha -= WhiteSpeed * Time::Delta()) {
    BlackImage->SetAlpha(alpha);
    co_await NextFrame();
  }
  BlackImage->SetAlpha(0);
  // Cleared before the waiting change starts, since ChangeScene returns at once while the flag is
  // set.
  ChangingScene = false;
  if (const auto next = std::exchange(next_, std::nullopt)) {
    ChangeScene(*next);
  } else {
    SetActive(false);
  }
}

Courtains& AddCurtain() {
  Node& root = Stage::AddCanvas("Courtains", Layer::Curtain);
  auto& curtain = root.Add<Courtains>();
  curtain.MyCanvas = root.Get<Canvas>();
  curtain.BlackImage = root.Add<Picture>(Palette::Black.WithAlpha(0));
  return curtain;
}

}  // namespace kib
