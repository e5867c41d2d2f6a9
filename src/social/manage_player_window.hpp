#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "model/vok_account.hpp"

namespace kib {

class Label;
class Picture;
class TextInput;

/// Shows an administrator one player's record, and sends the moderation commands. All take their value from one field.
class ManagePlayerWindow final : public Component {
 public:
  /// The simple form has no commands.
  void LoadProfile(const VokAccount& account, bool simple);

  void IPBanClicked();
  void GetPropertyClicked();
  void SetPropertyClicked();
  void ChatBanClicked() { AskToBan("chat-ban", false); }
  void BanClicked() { AskToBan("ban", true); }
  void UpdateNicknameClicked();
  void CloseClicked();

  Ref<Picture> Avatar;
  Ref<Label> NickText;
  Ref<Label> CaptionText;
  Ref<Label> SecretsText;
  Ref<Label> ProgressText;
  Ref<Picture> ProgressFill;
  Ref<Node> AdminArea;
  Ref<TextInput> NickInput;

 private:
  void AskToBan(const std::string& verb, bool wholeGame);
  void Ask(const std::string& question, Action onYes);

  VokAccount playeraccount;
};

}  // namespace kib
