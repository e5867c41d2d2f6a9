/*
 * Fills the window that lists the players to switch hands with, and sends the choice to the
 * server. Rows are added before Start, which sizes the list from their number. A click sends a
 * message and leaves the window as it is.
 */
#include "match/switch_with_window.hpp"

#include "base/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/translator.hpp"
#include "theme/metrics.hpp"

namespace kib {
namespace {

/// The half row shows that a longer list goes on.
constexpr float kMostRowsShown = 3.5f;

}  // namespace

void SwitchWithWindow::SetCaption(const std::string& caption) { CaptionText->SetText(caption); }

void SwitchWithWindow::AddPlayerItem(const std::string& name, int avatar, int cards, int slot) {
  Node& row = PlayerItemTemplate.Instantiate(*Scroll->Content);
  row.Child("Name").Get<Label>().SetText(ToUpper(name));
  row.Child("Cards").Get<Label>().SetText(Translator::Get("CARDCOUNT_DESC", cards));
  PaintAvatar(row.Child("Avatar").Get<Picture>(), avatar);
  // The slot is captured by value, so each row keeps its own after this call returns.
  row.Get<Button>().OnClick.Add([slot] { Connection::Send("SwitchWithChosen", slot); });
}

void SwitchWithWindow::RandomClicked() { Connection::Send("DontWanna"); }

void SwitchWithWindow::ScrollTop() {
  if (!isClosing) Scroll->ScrollToTop();
}

void SwitchWithWindow::Start() {
  // Two rows give a length of two row heights with gaps, while six are cut to 3.5. Rows added
  // after this do not change the length.
  const float rows = std::min(static_cast<float>(Scroll->Content->ChildCount()), kMostRowsShown);
  Scroll->PreferredLength = rows * (kRowHeight + Metrics::Gap);
  Scroll->GetNode().InvalidateLayout();
  StartTicking();
  Show();
  RandomText->SetText(Translator::Get("SWITCHW_RANDOMPLAYER"));
}

}  // namespace kib
