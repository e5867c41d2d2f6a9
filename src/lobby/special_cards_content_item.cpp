/*
 * Turns a click on a card into a sound, a report to the lobby screen and a redrawn check box. The
 * box has no flag of its own: whether CheckMarkIcon is active is the state, which CheckBoxClicked
 * reads and ToggleCheck writes.
 */
#include "lobby/special_cards_content_item.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/special_cards_content.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "table/qx_card.hpp"

namespace kib {
namespace {

constexpr float kUncheckPitch = 0.8f;
constexpr float kCheckPitch = 1.2f;

}  // namespace

void SpecialCardsContentItem::ToggleCheck(bool isChecked) {
  CheckContent->SetColor(Content->CheckMarkColors[isChecked]);
  CheckMarkIcon->SetActive(isChecked);
}

void SpecialCardsContentItem::CheckBoxClicked() {
  const bool wasOn = CheckMarkIcon->IsActive();
  SoundSystem::PlayClickSound(wasOn ? kUncheckPitch : kCheckPitch);
  // The report carries the state before the click, so wasOn must be read before ToggleCheck flips
  // the mark.
  CreateLobbyContent::o->SpecialCardToggleClicked(ToString(Type), wasOn);
  ToggleCheck(!wasOn);
}

void SpecialCardsContentItem::InfoClicked() {
  const auto [name, description] = QXCard::GetSpecialCardTranslation(Type);
  MessageBox::Show(name, description, Translator::Get("BTN_WHATEVER"));
}

void SpecialCardsContentItem::Translate() {
  const auto [name, description] = QXCard::GetSpecialCardTranslation(Type);
  CaptionText->SetText(name);
  InfoPanel->FindBelow<Label>()->SetText(description);
}

}  // namespace kib
