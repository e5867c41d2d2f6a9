/*
 * Shows queued card explanations one at a time in a panel that slides in and out. AddToUnderstand
 * opens the panel if it is not on display; after that, each click on the button takes the next
 * entry, and an empty queue hides the panel. In tutorial mode the click only raises an event.
 */
#include "table/overlays/card_info_bar.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"

namespace kib {
namespace {

constexpr float kHiddenHeight = -118.49f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideRate = 15;

// "1. Draw" becomes a large white "1." followed by " Draw".
std::string HighlightNumbers(std::string step) {
  for (const std::string number : {"1.", "2.", "3."}) {
    step = Replace(step, number, "<color=#ffffff><size=52>" + number + "</size></color>");
  }
  return step;
}

}  // namespace

void CardInfoBar::AddToUnderstand(const std::string& cardName, const std::string& headerCaption,
                                  const std::string& steps) {
  if (ToUnderstandExists(cardName)) return;
  ToUnderstand.push_back({cardName, headerCaption, steps});
  // An entry leaves the queue when it is shown, so a card on display can be queued once more.
  if (!onDisplay_) ShowNextToUnderstoodOrClose();
}

bool CardInfoBar::ToUnderstandExists(std::string_view cardName) const {
  return std::ranges::find(ToUnderstand, cardName, &Explanation::cardName) != ToUnderstand.end();
}

void CardInfoBar::ShowNextToUnderstoodOrClose() {
  if (ToUnderstand.empty()) return Hide();
  // Taken out of the queue before the erase, which would otherwise destroy the strings that Paint
  // needs.
  const Explanation next = std::move(ToUnderstand.front());
  ToUnderstand.erase(ToUnderstand.begin());
  Paint(next.cardName, next.headerCaption, next.steps, true);
  Show();
}

void CardInfoBar::UnderstoodClicked() {
  if (TutorialMode) {
    AfterUnderstood.Raise();
  } else {
    ShowNextToUnderstoodOrClose();
  }
}

void CardInfoBar::Paint(const std::string& cardName, const std::string& headerCaption, const std::string& steps,
                        bool buttonVisible) {
  HeaderCardNameText->SetText(cardName);
  HeaderText->SetText(headerCaption);
  UnderstoodButton->SetActive(buttonVisible);

  // "a|b" fills two rows and hides the rest; texts beyond the last row are dropped.
  const std::vector<std::string> texts = Split(steps, '|');
  for (std::size_t index = 0; index < StepRows.size(); ++index) {
    StepRows[index]->SetActive(index < texts.size());
    if (index < texts.size()) StepRows[index]->SetText(HighlightNumbers(texts[index]) + "\n");
  }
}

void CardInfoBar::StartSlide(bool in) {
  // Ends a slide still under way, so that two routines do not pose the panel at once.
  StopRoutines();
  SetActive(true);
  // Cleared as soon as hiding starts, so an entry added during the slide brings the panel back.
  onDisplay_ = Group->TakesHits = in;
  StartRoutine(Slide(in));
}

Routine CardInfoBar::Slide(bool in) {
  const float end = in ? 1 : 0;
  float shownShare = 1 - end;
  for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += Time::Delta()) {
    Pose(shownShare);
    co_await NextFrame();
    shownShare = Approach(shownShare, end, kSlideRate);
  }
  // Approach may still be short of the end when the time is up.
  Pose(end);
}

// A share of 0 puts the panel at -118.49, 0.5 at about -59 and 1 at 0.
void CardInfoBar::Pose(float shownShare) {
  GetNode().SetLocalPosition({GetNode().LocalPosition().x, (1 - shownShare) * kHiddenHeight});
  Group->Alpha = shownShare;
}

}  // namespace kib
