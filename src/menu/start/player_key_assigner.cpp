#include "menu/start/player_key_assigner.hpp"

#include "base/text.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "menu/start/welcome_window.hpp"
#include "menu/vok_game.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"
#include "services/background.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"

namespace kib {
namespace {

std::string Question(const std::string& key, bool inTheClear) {
  return Translator::Get("ASSIGN_KEY_QUESTION", inTheClear || key.empty() ? key : kMaskedKey);
}

/// Shows the typed key in the question for as long as the question is pressed, as the welcome window does the stored
/// one, so that a pasted key can be checked before it replaces that one.
class KeyInQuestion final : public Component {
 public:
  KeyInQuestion(Ref<Label> message, std::string key) : message_(std::move(message)), key_(std::move(key)) {}

 private:
  void OnPointerDown(const PointerEvent&) override { Show(true); }
  void OnPointerUp(const PointerEvent&) override { Show(false); }

  // The box writes its message in capitals.
  void Show(bool inTheClear) { message_->SetText(ToUpper(Question(key_, inTheClear))); }

  Ref<Label> message_;
  std::string key_;
};

}  // namespace

void PlayerKeyAssigner::CheckClicked() {
  if (Busy) return;
  const std::string key = KeyText->Text();
  Background::instance->ShowEndBackground();
  MessageBox& box = MessageBox::ShowSimpleQuestion("Account", Question(key, false), Translator::Get("BTN_YES"),
                                                   Translator::Get("BTN_NO"), [key](bool confirmed) {
                                                     if (!confirmed) return;
                                                     Settings().SetString(SettingKey::kPlayerKey, key);
                                                     Settings().SetInt(SettingKey::kForceLogin, 1);
                                                     Settings().Save();
                                                     VokGame::ResetGame();
                                                   });
  box.Message->TakesHits = true;
  box.Message->GetNode().Add<KeyInQuestion>(box.Message, key);
}

void PlayerKeyAssigner::BackClicked() { welcomeWindow->Assign_BackClicked(); }

}  // namespace kib
