/*
 * Fills the quick chat with one row per phrase and moves the window in and out. A tap on a row
 * sends its phrase and closes the window, and so does a press and release that scrolled nothing.
 * Showing and hiding share the routine handle `anim`, while `hiding_` keeps Step from starting a
 * second close during the first.
 */
#include "table/overlays/playerbarchat.hpp"

#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_bar.hpp"
#include "engine/ui/scroll_view.hpp"
#include "match/game_scene.hpp"
#include "net/scene_index.hpp"
#include "table/overlays/custom_ingame_chat.hpp"
#include "theme/window.hpp"
#include "widgets/helpers/scroll_bar_selection.hpp"
#include "widgets/qx_button.hpp"

namespace kib {
namespace {

constexpr float kGrowSpeed = 10;
constexpr float kShrinkSpeed = 4;
constexpr float kShrinkAlpha = 0.7f;
constexpr float kDisabledAlpha = 0.1f;
constexpr char kChristmasMood[] = "0";

bool InMatchScene() { return Stage::LoadedScene() == SceneIndex::kMatch; }

}  // namespace

void Playerbarchat::Start() {
  // The flag keeps a further Start from adding the rows twice.
  if (!std::exchange(loaded, true)) LoadRows();
  ShowWindow();
  if (!InMatchScene()) DimCustomButton();
}

void Playerbarchat::LoadRows() {
  for (const std::string& phrase : ChatMessages) AddChat(phrase);
  const AccountPtr& me = Connection::MyAccount;
  // The default "-1" differs from `kChristmasMood`, so an account without a stored mood gets no
  // extra rows.
  if (me && me->GetProperty("StoreSelected_Mood", "-1") == kChristmasMood) {
    AddChat("HO HO HO!");
    AddChat("MERRY XMAS!");
  }
}

void Playerbarchat::DimCustomButton() {
  QXButton& button = *CustomMessageButton;
  // CustomMessageClicked refuses clicks outside a match, so the button must not react to them
  // either.
  button.AnimateColor = button.AnimateContentColor = button.AnimateScale = false;
  button.GetNode().GetOrAdd<Fade>().Alpha = kDisabledAlpha;
}

void Playerbarchat::AddChat(const std::string& chatText) {
  Node& row = ChatRow.Instantiate(*ScrollRect->Content);
  // The label shows capitals, but the click sends `chatText` as it was passed in.
  row.FindBelow<Label>()->SetText(ToUpper(chatText));
  row.Get<Button>().OnClick.Add(Bind(*this, &Playerbarchat::SayMessage, chatText));
}

void Playerbarchat::SayMessage(const std::string& message) {
  Connection::Send("GameChat", message);
  HideWindow();
}

void Playerbarchat::CustomMessageClicked() {
  if (!InMatchScene()) return;
  HideWindow();
  GameScene::instance->CustomChat->Show();
}

void Playerbarchat::Step() {
  if (Input::WasPressed(PointerButton::Primary)) scrollStart = ScrollingBar->Value();
  if (!Input::WasReleased(PointerButton::Primary)) return;
  // Pressed at 0.4 and released at 0.4 is a tap; released at 0.6 it was a scroll. Without a
  // recorded press the optional is empty and equals no value, so that release closes nothing.
  const bool wasTap = std::exchange(scrollStart, std::nullopt) == ScrollingBar->Value();
  if (wasTap && !hiding_ && !IsScrollBarSelected()) HideWindow();
}

void Playerbarchat::ShowWindow() {
  hiding_ = false;
  SetActive(true);
  auto& group = GetNode().Get<Fade>();
  group.TakesHits = group.Interactable = true;
  RestartRoutine(anim, Grow());
}

void Playerbarchat::HideWindow() {
  hiding_ = true;
  kit::StopTakingInput(GetNode());
  RestartRoutine(anim, Shrink());
}

void Playerbarchat::Pose(float scale, float alpha) {
  GetNode().Child(0).SetScale(scale);
  // The scale passes 1 on its way to `kShownScale`, so the alpha needs the clamp.
  GetNode().Get<Fade>().Alpha = Clamp01(alpha);
}

Routine Playerbarchat::Grow() {
  // At speed 10 the scale reaches 1.5 in about 0.15 seconds.
  for (float scale = 0; scale < kShownScale; scale += kGrowSpeed * Time::Delta()) {
    ScrollRect->ScrollToTop();
    Pose(scale, scale);
    co_await NextFrame();
  }
  Pose(kShownScale, 1);
}

Routine Playerbarchat::Shrink() {
  // Starts at 1, not at `kShownScale`, and takes about a quarter of a second.
  for (float scale = 1; scale > 0; scale -= kShrinkSpeed * Time::Delta()) {
    Pose(scale, kShrinkAlpha * scale);
    co_await NextFrame();
  }
  Pose(0, 0);
  if (Destroyable) {
    GetNode().Destroy();
  } else {
    SetActive(false);
  }
}

}  // namespace kib
