/*
 * Shows one player's record and turns the buttons into server commands. LoadProfile keeps a copy
 * of the account, from which the commands take the token, the address and the nickname, so it has
 * to run before them. Renaming and the two timed bans pass through Ask and are sent only after a
 * yes; the IP ban and a property change go out at once.
 */
#include "social/manage_player_window.hpp"

#include <fmt/format.h>

#include "base/text.hpp"
#include "engine/animation/animator.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/text_input.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/player_text.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "social/admin_pass.hpp"
#include "social/player_details.hpp"
#include "theme/window.hpp"

namespace kib {
namespace {

constexpr float kClosingSeconds = 0.5f;

template <class Value>
std::string Dark(const Value& value) {
  return fmt::format("<color=black>{}</color>", value);
}

std::string Stressed(const std::string& text) { return "<color=#DF5A70>" + text + "</color>"; }

}  // namespace

void ManagePlayerWindow::LoadProfile(const VokAccount& account, bool simple) {
  playeraccount = account;
  // An account whose registration time cannot be told is shown as registered at this moment.
  const Moment registered = RegistrationTime(account).value_or(Moment::Now());
  NickText->SetText(ToUpper(NameAsTyped(account.NickName)));
  CaptionText->SetText(fmt::format(
      "MANAGE PLAYER:\n\n\nREGISTERED: {}\nLAST ONLINE: {}\nCOUNTRY: {}\n{} WINS, {} LOSSES",
      Dark(registered.Format(kDateAnd24HourTime)), Dark(account.LastOnlineTime.Format(kDateAnd24HourTime)),
      Dark(ToUpper(account.GetProperty("Country", kUnknownCountry))), Dark(account.Wins), Dark(account.Losses)));
  SecretsText->SetText(fmt::format("{}{}\n{}{}, {}{}", Dark("ID: "), account.PlayerID, Dark("IP: "), account.IP,
                                   Dark("Record ID: "), account.Id));
  PaintAvatar(*Avatar, account.Avatar);
  const LevelProgress progress(account.XP());
  ProgressText->SetText(fmt::format("LEVEL <b>{}</b>", progress.level));
  ProgressFill->SetFillAmount(progress.fraction);
  AdminArea->SetActive(!simple);
}

void ManagePlayerWindow::IPBanClicked() {
  Connection::Send("IPBan", playeraccount.IP, NickInput->Text(), StoredAdminPass());
}

// Looks only in the account as it was loaded, so a property sent by SetPropertyClicked keeps its
// old value here until the profile is loaded again.
void ManagePlayerWindow::GetPropertyClicked() {
  const std::string& key = NickInput->Text();
  if (const auto value = playeraccount.FindProperty(key)) {
    MessageBox::Show(key, *value, "Okay,");
  } else {
    MessageBox::Show("Doesn't exist.", key + " property doesn't exist", "Okay,");
  }
}

void ManagePlayerWindow::SetPropertyClicked() {
  const std::string& text = NickInput->Text();
  const std::size_t equals = text.find('=');
  // The first equals sign divides key from value: "a=b=c" sets a to "b=c", and "a=" sets it to an
  // empty text. Without one nothing is sent.
  if (equals == std::string::npos) return;
  Connection::Send("ManagePlayerProperty", playeraccount.Token, text.substr(0, equals), text.substr(equals + 1),
                   StoredAdminPass());
}

void ManagePlayerWindow::AskToBan(const std::string& verb, bool wholeGame) {
  const std::string hours = NickInput->Text();
  // The token and the hours are copied before the question appears, so a yes sends just what the
  // question named, even if the field has been edited since.
  Ask(fmt::format(" Do you really want to {} {} for {} hours?", verb, Stressed(playeraccount.NickName),
                  Stressed(hours)),
      [token = playeraccount.Token, wholeGame, hours] {
        Connection::Send("Ban", StoredAdminPass(), token, wholeGame, hours);
      });
}

void ManagePlayerWindow::UpdateNicknameClicked() {
  const std::string name = NickInput->Text();
  Ask(fmt::format(" Do you really want to rename player {} to {}?", Stressed(playeraccount.NickName), Stressed(name)),
      [token = playeraccount.Token, name] { Connection::Send("RenamePlayer", token, name, StoredAdminPass()); });
}

void ManagePlayerWindow::Ask(const std::string& question, Action onYes) {
  MessageBox::ShowSimpleQuestion("Rename.", question, "YES.", "NO.", [onYes = std::move(onYes)](bool yes) {
    if (yes) onYes();
  });
}

void ManagePlayerWindow::CloseClicked() {
  kit::StopTakingInput(GetNode());
  GetNode().Get<Animator>().Play("Hide");
  // The "Hide" animation has to end before this delay does, or the window would vanish in the
  // middle of its fade. No command can be clicked meanwhile, as input stopped first.
  After(kClosingSeconds, [this] { GetNode().Destroy(); });
}

}  // namespace kib
