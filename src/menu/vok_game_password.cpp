/*
 * Uses one input window for lobby passwords, direct codes and preset names. A request first stores
 * its purpose in PasswordRequestType and then opens the window; PasswordSubmit later reads that
 * field to decide what the typed text means. The purpose therefore has to be set before the window
 * opens, and a newer request replaces the older one. Joins also need aboutJoinID on the shared
 * Connection to be set beforehand, since the window asks just for the password.
 */
#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "lobby/presets_window.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_notices.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

constexpr float kMenuFadeSpeed = 2;
constexpr int kPasswordLength = 4;
constexpr int kDirectCodeLength = 6;
constexpr int kShortestPresetName = 4;

// Reads the ID and password from the Connection at the moment of the call, so both must be stored
// there first. The fields are sent as Base64.
RJMMessage JoinWithPassword(std::string_view command) {
  const Connection& link = *Connection::instance;
  return RJMMessage::Create(command, {Extensions::ToBase64(link.aboutJoinID), Extensions::ToBase64("1"),
                                      Extensions::ToBase64(link.aboutJoinPassword)});
}

// With the limit of 4, "abc" is refused with an error and "abcd" passes. PasswordSubmit has
// already started closing the window by then, so another try needs a new request.
bool AcceptPresetName(const std::string& name) {
  if (Length(name) >= kShortestPresetName) return true;
  MenuNotices::TellError(Translator::Get("PRESET_NAME_TOO_SHORT"));
  return false;
}

// Does nothing if the presets window is gone or has no last row. Otherwise the window takes the
// new name at once, without waiting for an answer.
void RenamePreset(const std::string& name) {
  auto* window = Stage::Find<PresetsWindow>();
  if (!window) return;
  const auto [id, row] = window->GetLastRow();
  if (!row) return;
  Connection::Send("RenamePreset", id, name);
  window->RenameConfirm(name);
}

void SendOwnPassword(std::string pin) {
  // Typing "1,2|3" sends "123". Input made up of these characters alone ends up empty and is sent
  // like an empty one, as false and "0".
  std::erase_if(pin, [](char each) { return each == ',' || each == ';' || each == '|'; });
  Connection::Send("SetPassword", !pin.empty(), pin.empty() ? "0" : pin);
}

}  // namespace

void VokGame::RequestPassword(const std::string& submittext, const std::string& placeholdertext, TextContent type,
                              int maxlength) {
  SoundSystem::PlayClickSound();
  PasswordInputTextPlaceholder->SetText(placeholdertext);
  PasswordInputText->SetContent(type);
  PasswordInputText->SetText("");
  PasswordSubmitText->SetText(submittext);
  PasswordInputText->SetLimit(maxlength);
  StartRoutine(ShowPasswordWindow());
  PasswordInputText->Focus();
}

void VokGame::RequestLobbyPassword(int requestType, const std::string& submittext) {
  PasswordRequestType = requestType;
  RequestPassword(submittext, Translator::Get("JOINING_ENTERPASS"), TextContent::Digits, kPasswordLength);
}

void VokGame::PasswordCancel() { StartRoutine(HidePasswordWindow()); }

void VokGame::PasswordSubmit() {
  ExceptionReporter::Info("PasswordSubmit()");
  // Copied before the window starts to close, so the cases below don't depend on the input field
  // any more.
  const std::string text = PasswordInputText->Text();
  StartRoutine(HidePasswordWindow());
  switch (PasswordRequestType) {
    case kJoinPassword:
      // Has to come first, because JoinWithPassword takes the password from the Connection and not
      // from a parameter.
      Connection::instance->aboutJoinPassword = text;
      return JoinStoredSession();
    case kDirectCode:
      return JoinDirectlyDelayed(ToLower(text));
    case kNewPresetName:
      if (AcceptPresetName(text)) Connection::Send("SavePreset", text);
      return;
    case kPresetRename:
      if (AcceptPresetName(text)) RenamePreset(text);
      return;
    case kQueuePassword:
      Connection::instance->aboutJoinPassword = text;
      // Kept after sending; OnJoinRoom drops it when an answer to a join arrives.
      OngoingQueueData = JoinWithPassword("JoinQueue");
      return Connection::SocketMessage(*OngoingQueueData);
    default:
      // Takes kOwnPassword and also any value without a case of its own.
      return SendOwnPassword(text);
  }
}

void VokGame::JoinStoredSession() {
  ExceptionReporter::Info("JoinStoredSession()");
  Connection::SocketMessage(JoinWithPassword("JoinRoom"));
}

void VokGame::SetLobbyPassword() {
  ExceptionReporter::Info("SetLobbyPassword()");
  // Leaves without a notice. The log line below dereferences both pointers, so this check must
  // stay ahead of it.
  if (!Connection::MyAccount || !Connection::MyLobby) return;
  if (!Connection::ImMaster()) {
    Log::Debug("Mine: '{}', Master: '{}'", Connection::MyAccount->PlayerID, Connection::MyLobby->MasterPlayerID);
    return mainMenu->ShowAlert(Translator::Get("CHANGE_PASS_NO_LEADER"));
  }
  PasswordRequestType = kOwnPassword;
  RequestPassword(Translator::Get("BTN_SAVE"), Translator::Get("JOINING_SETPASS"), TextContent::Digits,
                  kPasswordLength);
}

void VokGame::JoinFromDirectCode() {
  ExceptionReporter::Info("JoinFromDirectCode()");
  PasswordRequestType = kDirectCode;
  RequestPassword(Translator::Get("BTN_JOIN"), "...", TextContent::Standard, kDirectCodeLength);
}

Routine VokGame::ShowPasswordWindow() {
  ExceptionReporter::Info("ShowPasswordWindow()");
  // A second request while the window is open changes its texts but starts no new fade.
  if (PasswordInputWindow->IsActive()) co_return;
  PasswordInputWindow->SetActive(true);
  PasswordInputWindow->BringToFront();
  // The fade acts on the main menu, not on this window: the menu goes out as the window comes up,
  // and HidePasswordWindow brings it back. Both use menuFade_, so the newer fade takes the place
  // of one still running.
  RestartRoutine(menuFade_, FadeMenu(1, 0));
}

Routine VokGame::HidePasswordWindow() {
  ExceptionReporter::Info("HidePasswordWindow()");
  PasswordInputWindow->SetActive(false);
  RestartRoutine(menuFade_, FadeMenu(0, 1));
  co_return;
}

Routine VokGame::FadeMenu(float from, float to) {
  const Ref fade = mainMenu->GetNode().GetOrAdd<Fade>();
  // Starts from the given value, not the current one: closing while Alpha is still 0.6 sets it to
  // 0 before it rises to 1.
  fade->Alpha = from;
  // Compares floats exactly, so the loop relies on MoveAtSpeed landing on the target rather than
  // passing it.
  while (fade->Alpha != to) {
    co_await EndOfFrame();
    fade->Alpha = MoveAtSpeed(fade->Alpha, to, kMenuFadeSpeed);
  }
}

}  // namespace kib
