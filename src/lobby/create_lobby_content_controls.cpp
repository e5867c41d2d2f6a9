/*
 * Turns presses and drags on the lobby screen into messages for the server. Rule changes leave
 * through one helper as a key and a text value, and the special cards take the place of the main
 * content while they are open, whereas the two windows open in front of it. The widgets reach the
 * screen through its static `o`, which is set when the screen starts, so it has to start before
 * they report.
 */
#include "base/base64.hpp"
#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/text_editor.hpp"
#include "lobby/card_pile_tune_window.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/presets_window.hpp"
#include "lobby/special_cards_content.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "services/windows/main_menu_alert.hpp"
#include "services/windows/message_box.hpp"
#include "widgets/ui_radio_button.hpp"
#include "widgets/ui_slider.hpp"

namespace kib {
namespace {

/// Keeps the press that opened the screen, when it is doubled, from changing a rule.
constexpr float kToggleGuardSeconds = 1;
// In degrees per second: a full turn takes 360 / 450 = 0.8 seconds.
constexpr float kSpinSpeed = 450;
constexpr float kFullTurn = 360;

void ChangeProperty(const std::string& key, const std::string& value) {
  Connection::Send("PropertyChange", key, value);
}

// Without a lobby the code part is empty, but the link still has its usual form and still names
// the inviter.
std::string InviteLink() {
  const std::string code = Connection::MyLobby ? Connection::MyLobby->DirectCode : "";
  return Config().webHost + "/invite/" + code + "&i=" + CreateLobbyContent::GetMyRefData();
}

// A window that is already open is left alone, so a repeated press gives no second click sound and
// no second Show.
template <class Window>
void Open(Window& window) {
  if (window.IsActive()) return;
  SoundSystem::PlayClickSound();
  window.GetNode().BringToFront();
  window.SetActive(true);
  window.Show();
}

}  // namespace

void UIRadioButton::ReportToLobby() { CreateLobbyContent::o->ToggleClicked(*this); }

void UISlider::ReportToLobby() { CreateLobbyContent::o->SliderChanged(*this); }

// The button flips at once, without waiting for the server, and the value is read after the flip:
// an unchecked button becomes checked and sends "1".
void CreateLobbyContent::ToggleClicked(UIRadioButton& button) {
  if (Time::Now() - LobbyEnterTime < kToggleGuardSeconds) return;
  button.SetChecked(!button.buttonChecked);
  ChangeProperty(button.itemName, button.buttonChecked ? "1" : "0");
}

void CreateLobbyContent::SliderChanged(const UISlider& slider) {
  ChangeProperty(slider.ItemName, FormatFloat(slider.slider->Value()));
}

void CreateLobbyContent::SpecialCardToggleClicked(const std::string& cardType, bool isEnabled) {
  ChangeProperty(cardType, isEnabled ? "0" : "1");
}

void CreateLobbyContent::ToggleMainContent(bool shown) {
  FullScrollContent->SetActive(shown);
  FullCreateGameContent->SetActive(shown);
}

void CreateLobbyContent::OpenSpecialCards() {
  ToggleMainContent(false);
  SpecialCardsContent_->SetActive(true);
}

void CreateLobbyContent::CloseSpecialCards() {
  // Read before ToggleMainContent(true), which activates the scroll content and would make this
  // false every time.
  const bool wasOpen = !FullScrollContent->IsActive();
  ToggleMainContent(true);
  SpecialCardsContent_->Hide();
  ClearRoomStateCache();
  if (!wasOpen || !Connection::MyLobby) return;
  // Hidden slots empty themselves, and would stay empty until the next poll.
  ReloadPlayers(*Connection::MyLobby);
  ReloadTeamPlay();
}

void CreateLobbyContent::OpenCardPileClicked() { Open(*CardTuneWindow); }

void CreateLobbyContent::CardPileChangedAlertClicked() {
  MessageBox& box = MessageBox::Create();
  box.AppendButton(Translator::Get("BTN_RESET_CARDPILE"), "#666666").OnClick.Add([] {
    Connection::Send("DefaultCardPile");
  });
  box.ShowMessage(Translator::Get("ERR_CARDPILECHANGED_TITLE"), Translator::Get("ERR_CARDPILECHANGED_DESC"),
                  Translator::Get("TITLE_OKAY"), std::nullopt);
  // Whichever button is pressed, the box goes away; the reset button sends its message as well.
  box.AnyButtonClicked.Add(Bind(box, &MessageBox::Destroy));
}

void CreateLobbyContent::PresetsClicked() {
  Connection::DidYouKnowMessage("Presets", Translator::Get("DUK_Presets_Title"),
                                Translator::Get("DUK_Presets_Message"));
  PresetsDropDown->SetActive(!PresetsDropDown->IsActive());
}

void CreateLobbyContent::SavePresetClicked() {
  // The password prompt also serves to ask for a preset's name. The type is set before the prompt
  // opens, so that the answer is taken for a name.
  VokGame::instance->PasswordRequestType = VokGame::kNewPresetName;
  VokGame::instance->RequestPassword(Translator::Get("BTN_SAVE"), Translator::Get("CLC_ENTER_PRESET_NAME"),
                                     TextContent::Standard, PresetsWindow::kLongestName);
}

void CreateLobbyContent::LoadPresetClicked() { Open(*PresetsTuneWindow); }

void CreateLobbyContent::CopyPrevLobbyClicked() { Connection::Send("LoadPreset", "last"); }

void CreateLobbyContent::StartClicked() { Connection::Send("StartGame"); }

void CreateLobbyContent::NewCodeClicked() {
  Connection::Send("GenerateGameCode");
  // One handle holds the spin, so a second press starts the turn again instead of letting two
  // routines set the angle of the same icon.
  RestartRoutine(spin_, SpinCodeIcon());
}

Routine CreateLobbyContent::SpinCodeIcon() {
  for (float angle = 0; angle >= -kFullTurn; angle -= kSpinSpeed * Time::Delta()) {
    JoinDirectlyButtonIcon->GetNode().SetAngle(angle);
    co_await NextFrame();
  }
  // The steps depend on the frame time and need not end on a full turn exactly, so the icon is set
  // upright at the end.
  JoinDirectlyButtonIcon->GetNode().SetAngle(0);
}

void CreateLobbyContent::CopyLinkClicked() {
  VokGame::CopyToClipboard(InviteLink());
  VokGame::instance->mainMenu->ShowAlert(MainMenuAlert::kGoodNews, Translator::Get("CLC_LINK_COPIED"));
}

// The link is built anew each time the pointer enters, so it carries the code that the lobby has
// at that moment.
void CreateLobbyContent::CopyAreaEnter() { VokGame::CanCopyContent(InviteLink()); }

void CreateLobbyContent::CopyAreaLeave() { VokGame::CanCopyContent(""); }

std::string CreateLobbyContent::GetMyRefData() {
  // Players post these links in public, so the inviter's own address stays out of them: the host knows the
  // inviter by the id, and the address reads as that of an account without one.
  const AccountPtr me = Connection::MyAccount;
  // Base64 can contain "+", "/" and "=", which have meanings of their own in a link, hence the
  // percent encoding on top.
  return me ? PercentEncode(ToBase64(me->PlayerID + ";0.0.0.0")) : "";
}

}  // namespace kib
