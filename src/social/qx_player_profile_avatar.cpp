/*
 * Handles the custom avatar of the player's own account. A removal or a finished upload is sent
 * over the connection, recorded in the local account's properties and then painted on the profile
 * and the main bar. IsAvatarUploading lasts from the "uploading" result to the next one and keeps
 * the avatar menu shut meanwhile.
 */
#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/picture.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "social/qx_player_profile.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

constexpr char kCustomAvatar[] = "CustomAvatar";

constexpr std::pair<const char*, const char*> kUploadErrors[] = {
    {"ERR_NOTIMAGE", "The file you selected isn't an image."},
    {"ERR_EXISTS", "The file you selected already exists. Try an another file."},
    {"ERR_SIZE", "The file you selected is too big! (>500 Kb)."},
    {"ERR_FORMAT", "The file you selected isn't an image."},
    {"ERR_MOVING", "Server error. Try again :("},
    {"ERR_UPLOAD", "Error while uploading to the image hosting. Try again later or write to me on Discord!"},
};

// The code may stand anywhere in the result: "upload failed: ERR_SIZE" gives the text about a file
// that is too big. The first match in table order wins.
const char* ExplainUploadError(const std::string& result) {
  for (const auto& [code, text] : kUploadErrors) {
    if (Contains(result, code)) return text;
  }
  return "Unknown error. Try to upload your avatar later or write to me on Discord!";
}

}  // namespace

void QXPlayerProfile::ToggleEditAvatarButton(bool visible) { EditAvatarButton->SetActive(visible && IsMine()); }

void QXPlayerProfile::EditAvatarClicked() {
  if (IsAvatarUploading || !IsMine()) return;
  // Serves as both the menu label and the text that the choice is compared with.
  const std::string remove = "REMOVE CUSTOM AVATAR";
  const auto choose = [this, remove](const std::string& entry) {
    if (entry == remove) RemoveCustomAvatar();
  };
  QXDropDown::Show(Stage::Get("Canvas"), WhileAlive(choose),
                   {"/dUPLOAD AVATAR", Connection::MyAccount->FindProperty(kCustomAvatar) ? remove : std::string()});
}

void QXPlayerProfile::RemoveCustomAvatar() {
  Connection::Send("RemoveCustomAvatar");
  Connection::MyAccount->Properties.Remove(kCustomAvatar);
  ShowOwnAvatar({});
}

void QXPlayerProfile::UploadImageCallback(const std::string& result) {
  // Any result but "uploading" ends the upload, so the circle goes off and the menu is available
  // again before success and failure are told apart.
  IsAvatarUploading = result == "uploading";
  EditAvatarCircle->SetActive(IsAvatarUploading);
  if (IsAvatarUploading) return;
  if (!Contains(result, "https")) {
    MessageBox::Show("Something happened.", ExplainUploadError(result), "Whatever.");
    return;
  }
  Connection::Send("SetCustomAvatar", result);
  Connection::MyAccount->SetProperty(kCustomAvatar, result);
  ShowOwnAvatar(result);
  MessageBox::Show("Avatar changed.",
                   "Your avatar has been changed, however, Android players will still see the default avatar, due to "
                   "Google Play policy :).",
                   "WHATEVER!");
}

void QXPlayerProfile::ShowOwnAvatar(const std::string& address) {
  const int avatar = Connection::MyAccount->Avatar;
  // An upload may finish while someone else's profile is showing, and that player's picture must
  // not be replaced. The main bar shows the own avatar, so it is painted either way.
  if (IsMine()) PaintAvatar(*Avatar, avatar, address);
  if (VokGame::instance) PaintMiniAvatar(*VokGame::instance->mainBar->Avatar, avatar, address);
}

}  // namespace kib
