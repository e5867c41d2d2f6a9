#include "menu/start/player_key_assigner.hpp"

#include "base/text.hpp"
#include "engine/ui/text_input.hpp"
#include "menu/start/welcome_window.hpp"
#include "menu/vok_game.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/background.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"

namespace kib {

void PlayerKeyAssigner::CheckClicked() {
  if (Busy) return;
  const std::string key = KeyText->Text();
  if (IsBlank(key)) {
    MessageBox::Show("Account", Translator::Get("ASSIGN_KEY_EMPTY"), Translator::Get("TITLE_OKAY"));
    return;
  }

  Background::instance->ShowEndBackground();
  MessageBox::ShowSimpleQuestion("Account", Translator::Get("ASSIGN_KEY_QUESTION", kMaskedKey),
                                 Translator::Get("BTN_YES"), Translator::Get("BTN_NO"), [key](bool confirmed) {
                                   if (!confirmed) return;
                                   Settings().SetString(SettingKey::kPlayerKey, key);
                                   Settings().SetInt(SettingKey::kForceLogin, 1);
                                   Settings().Save();
                                   VokGame::ResetGame();
                                 });
}

void PlayerKeyAssigner::BackClicked() { welcomeWindow->Assign_BackClicked(); }

}  // namespace kib
