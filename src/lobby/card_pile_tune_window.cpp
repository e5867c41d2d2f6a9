/*
 * Builds a slider row for each card-pile rule and shows the server's numbers in them. Start makes
 * the rows and records them in ValueList, where UpdateSliderValue later finds them by key. Show
 * and DefaultClicked switch to the spinner, which stays until a caller has filled in the values
 * and calls ToggleLoading(false).
 */
#include "lobby/card_pile_tune_window.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "lobby/rule_captions.hpp"
#include "model/lobby_rules.hpp"
#include "net/connection.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "widgets/ui_slider.hpp"

namespace kib {

void CardPileTuneWindow::Start() {
  for (const LobbyRule& rule : LobbyRules::OfKind(RuleKind::CardPile)) {
    Node& row = PropertyRow.Instantiate(*Scroll->Content);
    row.SetName(std::string(rule.Key));
    // A rule with 4 cards per unit gets the formula "%n * 4"; one with a single card per unit gets
    // none.
    const Entry& entry = ValueList.emplace_back(Entry{
        .key = std::string(rule.Key),
        .formula = rule.CardsPerUnit > 1 ? "%n * " + std::to_string(rule.CardsPerUnit) : "",
        .caption = row.FindBelow<Label>(),
        .slider = row.FindBelow<UISlider>(),
    });
    entry.slider->ItemName = entry.key;
    entry.slider->RealValueComputeLogic = entry.formula;
    entry.slider->slider->SetRange(CaptionOfRule(rule.Key).Range());
  }
  // Translate walks ValueList, so the rows must exist by now.
  Translate();
}

void CardPileTuneWindow::Translate() {
  CaptionTitle->SetText(Translator::Get("CARDPILETUNE_TITLE"));
  ButtonResetText->SetText(Translator::Get("CARDPILE_BTN_RESET"));
  for (const Entry& entry : ValueList) {
    entry.caption->SetText(Translator::Get(CaptionOfRule(entry.key).Title));
    entry.slider->displayformat = Translator::Get("CARDPILE_NUM_CARDS", "%n");
  }
}

void CardPileTuneWindow::Show() {
  // The flag is static and outlives the window, so Close, OnHidden and OnDestroyed each clear it.
  SoundSystem::BehindTheCourtainEffect = true;
  Popup::Show();
  ToggleLoading(true);
}

void CardPileTuneWindow::Close() {
  SoundSystem::BehindTheCourtainEffect = false;
  Popup::Close();
}

void CardPileTuneWindow::OnHidden() { SoundSystem::BehindTheCourtainEffect = false; }

void CardPileTuneWindow::OnDestroyed() {
  if (IsActive()) OnHidden();
}

void CardPileTuneWindow::ToggleLoading(bool isLoading) {
  // The lobby calls this with false on each reload while the window is open. Without the early
  // return, every one would scroll the player back to the top.
  if (std::exchange(loading, isLoading) == isLoading) return;
  RowsContent->SetActive(!loading);
  Spinner->SetActive(loading);
  ScrollTop();
}

void CardPileTuneWindow::UpdateSliderValue(std::string_view key, std::string_view value) {
  const auto entry = std::ranges::find(ValueList, key, &Entry::key);
  if (entry == ValueList.end()) return;
  // Set silently because the number comes from the server and is no change by the player. Text
  // that is no number counts as 0.
  entry->slider->slider->SetValueSilently(static_cast<float>(TryParseInt(value).value_or(0)));
  entry->slider->ReloadText();
}

void CardPileTuneWindow::DefaultClicked() {
  ToggleLoading(true);
  Connection::Send("DefaultCardPile");
}

void CardPileTuneWindow::ScrollTop() {
  if (!isClosing) Scroll->ScrollToTop();
}

}  // namespace kib
