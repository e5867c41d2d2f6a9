/*
 * Asks the server for players and lists its answers. Opening the window requests those online and
 * a click requests a search; the reply replaces the whole list, one row for each account. A click
 * on a row sends a request for that player.
 */
#include "social/admin_players_window.hpp"

#include "base/text.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_input.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/player_text.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "social/admin_pass.hpp"
#include "social/player_details.hpp"

namespace kib {

void AdminPlayersWindow::Start() {
  if (!Connection::instance) return;
  Connection::Send("ManageSearchOnline", StoredAdminPass());
  Connection::instance->OnMessage.Add(
      *this, [this](const Connection::MessageArgs& args) { Instance_OnMessage(args.Message); });
}

void AdminPlayersWindow::SearchClicked() { Connection::Send("ManageSearch", SearchField->Text(), StoredAdminPass()); }

void AdminPlayersWindow::ScrollTop() {
  if (!isClosing) Scroll->ScrollToTop();
}

void AdminPlayersWindow::Instance_OnMessage(const RJMMessage& raised) {
  // Reading moves on through a message, so a copy is read and the raised one stays as it was.
  RJMMessage message = raised.Clone();
  if (message.GetAnotherString() != "ManageSearch") return;
  const int count = message.GetAnotherInt();
  Scroll->Content->DestroyChildren();
  ScrollTop();
  CaptionText->SetText(std::to_string(count) + " PLAYERS");
  // The fields are read in order: with no results, the next one is the text to name in the notice,
  // otherwise it is the first account.
  if (count <= 0) MessageBox::Show("Not found", "No results for " + message.GetAnotherString(), "Okay.");
  for (int index = 0; index < count; ++index) {
    const std::string account = message.GetAnotherString();
    // An empty account ends the list, even if the count promised more.
    if (account.empty()) break;
    Guard([&] { AddRow(VokAccount(account)); });
  }
}

void AdminPlayersWindow::AddRow(const VokAccount& account) {
  // An unknown time becomes the default `Moment`, which leaves the label empty.
  const Moment registered = RegistrationTime(account).value_or(Moment());
  Node& row = PlayerItemTemplate.Instantiate(*Scroll->Content);
  row.Child(0).Get<Label>().SetText(ToUpper(NameAsTyped(account.NickName)));
  row.Child(1).Get<Label>().SetText(registered == Moment() ? "" : registered.Format(kDateAnd12HourTime));
  PaintMiniAvatar(row.Child(2).Get<Picture>(), account.Avatar);
  // The id is copied, as the account lives no longer than this call.
  row.Get<Button>().OnClick.Add([id = account.PlayerID] { Connection::Send("ManagePlayer", id, StoredAdminPass()); });
}

}  // namespace kib
