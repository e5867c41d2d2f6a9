/*
 * Creates, fills and closes message boxes. `Create` places a box and links its standard buttons to
 * `AnyButtonClicked`; `ShowMessage` then sets the texts and fades it in. `Show` and
 * `ShowSimpleQuestion` do both and add the closing, while users of a bare `Create` must arrange
 * the closing themselves. `Destroy` marks the box as closing, and the fade routine removes the
 * node at its end.
 */
#include "services/windows/message_box.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "net/scene_index.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"
#include "services/windows/window_origin.hpp"
#include "theme/layers.hpp"
#include "theme/palette.hpp"
#include "theme/window.hpp"

namespace kib {
namespace {

constexpr float kFadeSpeed = 5;
constexpr float kFadeSeconds = 0.5f;
constexpr float kOpeningPitch = 2;

void AddClickSound(Button& button) {
  button.OnClick.Add([] { SoundSystem::PlayClickSound(1); });
}

// Hides a button without a label, and gives one with a label its text and click sound.
void Fill(Button& button, const MessageBox::ButtonLabel& label) {
  button.SetActive(label.has_value());
  if (!label) return;
  AddClickSound(button);
  button.GetNode().FindBelow<Label>()->SetText(ToUpper(*label));
}

}  // namespace

MessageBox& MessageBox::Create() {
  auto& box = ResourceCache::Create<MessageBox>("MessageBox", Stage::Get("Canvas"));
  box.Place();
  box.AnnounceClicksOf(*box.YesButton);
  box.AnnounceClicksOf(*box.NoButton);
  return box;
}

MessageBox& MessageBox::Show(const std::string& caption, const std::string& message, const ButtonLabel& confirm) {
  MessageBox& box = Create();
  box.ShowMessage(caption, message, confirm, std::nullopt);
  for (const Ref<Button>& button : {box.YesButton, box.NoButton}) {
    AddClickSound(*button);
    button->OnClick.Add(Bind(box, &MessageBox::Destroy));
  }
  return box;
}

MessageBox& MessageBox::ShowSimpleQuestion(const std::string& caption, const std::string& message,
                                           const ButtonLabel& yes, const ButtonLabel& no,
                                           std::function<void(bool)> onAnswer) {
  MessageBox& box = Create();
  box.ShowMessage(caption, message, yes, no);
  for (const bool answer : {true, false}) {
    (answer ? box.YesButton : box.NoButton)->OnClick.Add(box, [&box, onAnswer, answer] {
      // The box is marked as closing before the answer is given, so `IsClosing` is true inside the
      // callback. The node lasts through the fade, which keeps `box` valid here.
      box.Destroy();
      if (onAnswer) onAnswer(answer);
    });
  }
  return box;
}

bool MessageBox::Exists() { return Stage::Find<MessageBox>() != nullptr; }

bool MessageBox::FrontOffersNoButton() {
  const auto boxes = Stage::FindAll<MessageBox>();
  // `back()` needs at least one box. The last one found is taken as the one in front.
  if (boxes.empty()) return false;
  // Standard and appended buttons share this row, so one active button of either kind makes the
  // result false.
  return std::ranges::none_of(boxes.back()->ButtonRow().Children(), &Node::IsActive);
}

void MessageBox::ShowMessage(const std::string& caption, const std::string& message, const ButtonLabel& yes,
                             const ButtonLabel& no) {
  // The fade routine destroys the node whenever `destroyed` is set, so a closing box cannot be
  // shown again.
  if (destroyed) return;
  SetActive(true);
  Caption->SetText(ToUpper(caption));
  Message->SetText(ToUpper(message));
  Fill(*YesButton, yes);
  Fill(*NoButton, no);
  // Comes after both labels are set and unused buttons are hidden, since the fit depends on them.
  FitToButtons();
  SoundSystem::PlayClickSound(kOpeningPitch);
  Group->Alpha = 0;
  RestartRoutine(fade_, ShowAnimation(1));
}

// The label keeps its case, unlike those of the standard buttons. A click plays the sound and
// raises `AnyButtonClicked`, but does not close the box; the caller can add that to the returned
// button.
Button& MessageBox::AppendButton(const std::string& label, const std::string& color) {
  auto& button = ButtonTemplate.Instantiate<Button>(ButtonRow());
  Label& caption = *button.GetNode().FindBelow<Label>();
  caption.SetText(label);
  // A colour that cannot be parsed leaves the template's own colours. Otherwise the ink is chosen
  // to suit the new face.
  if (const auto face = Color::Parse(color)) {
    button.GetNode().Child(0).Get<Picture>().SetColor(*face);
    caption.SetColor(Palette::InkOn(*face));
  }
  AddClickSound(button);
  AnnounceClicksOf(button);
  FitToButtons();
  return button;
}

// This also drops the click sounds, the closing and the link to `AnyButtonClicked`. Appended
// buttons keep theirs.
void MessageBox::RemoveListeners() {
  YesButton->OnClick.Clear();
  NoButton->OnClick.Clear();
}

void MessageBox::Destroy() {
  if (std::exchange(destroyed, true)) return;
  kit::StopTakingInput(GetNode());
  // Closing starts from full opacity, even when the box was still fading in.
  Group->Alpha = 1;
  RestartRoutine(fade_, ShowAnimation(0));
}

void MessageBox::Start() { kit::ScaleUp(ButtonRow(), kButtonsScaleUp); }

void MessageBox::Place() {
  const Node* tournament = LastTournamentNode();
  // The box was created under "Canvas"; with an active tournament it moves to the stage root.
  if (tournament && tournament->IsActiveInScene()) GetNode().SetParent(Stage::Root());
  const int scene = Stage::LoadedScene();
  if (scene == SceneIndex::kMenu || scene == SceneIndex::kMatch) GetNode().Get<Canvas>().SetOrder(Layer::MessageBox);
}

void MessageBox::AnnounceClicksOf(Button& button) {
  button.OnClick.Add(*this, [this] { AnyButtonClicked.Raise(); });
}

Routine MessageBox::ShowAnimation(float targetAlpha) {
  // The opacity arrives after about 0.2 seconds, but the loop runs for half a second. A closing
  // box therefore still counts in `Exists` for a short time after it has become invisible.
  for (float elapsed = 0; elapsed <= kFadeSeconds; elapsed += Time::Delta()) {
    Group->Alpha = MoveAtSpeed(Group->Alpha, targetAlpha, kFadeSpeed);
    co_await EndOfFrame();
  }
  Group->Alpha = targetAlpha;
  // Tests the flag and not the target, so a box is removed at the end of whichever fade finishes
  // after `Destroy`.
  if (destroyed) GetNode().Destroy();
}

}  // namespace kib
