#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_layout.hpp"
#include "menu/qx_main_menu.hpp"
#include "net/exception_reporter.hpp"
#include "services/translator.hpp"
#include "social/chat/menu_chat.hpp"

namespace kib {
namespace {

constexpr float kCloseButtonRoom = 83.3f;
constexpr float kTitleInset = 20;
constexpr float kRoundButtonY = 92;

/// Where a round button's centre lies in its row, on the main screen and on the others.
struct ButtonPlaces {
  float fromLeft;
  /// From the left when positive, from the right when negative; 0 hides the button.
  float away;
};

/// Options, achievements, leaderboard, friends, messages, chat and poll.
constexpr ButtonPlaces kButtonPlaces[] = {{202, 93},   {344, 0},   {486, 0}, {628, -351},
                                          {770, -193}, {912, 251}, {1054, 0}};

void Resize(Node& panel, float scale, MenuLayout::Edges edges) {
  panel.SetScale(scale);
  panel.SetOffsets({panel.OffsetMin().x, edges.bottom}, {panel.OffsetMax().x, edges.top});
}

void Place(Node& button, Vec2 corner, float x) {
  button.SetAnchors(corner, corner);
  button.SetAnchoredPosition({x, kRoundButtonY});
}

}  // namespace

void MainMenu::PhoneMode() {
  if (!MenuTop->IsActive()) return;
  MenuChat_->SetActive(false);
  MenuTop->SetActive(false);
  MainMenuButtons->SetActive(false);
  PhoneMain->SetActive(content == kMainScreen);
  anchoredLogoY = content == kMainScreen ? MenuLayout::kLogoShownY : MenuLayout::kLogoAwayY;
}

void MainMenu::AfterStart() {
  anchoredLogoY = MenuLayout::kLogoShownY;
  LogoRect->SetScale(MenuLayout::kLogoScale);
}

void MainMenu::SetLogoDesc(const std::string& text) {
  LogoDescText->SetText(text);
  RefreshTitleOffset(false);
}

void MainMenu::RefreshTitleOffset(bool centered) {
  const bool onMain = LogoDescText->Text() == Translator::Get("ORRIMEL");
  Node& caption = LogoDescText->GetNode();
  caption.Stretch(onMain ? Insets{}
                         : Insets{.left = centered ? kCloseButtonRoom : kTitleInset, .right = kCloseButtonRoom});
  caption.Parent().Get<Picture>().SetEnabled(!onMain);
}

void MainMenu::MovePhoneButtonsAway(bool moveAway) {
  ExceptionReporter::Guarded("MovePhoneButtonsAway()", [&] {
    Node& row = *PhoneMainButtons;
    // The last button is there only while a poll is open, like the chat panel's. Those in sight are centred.
    const bool pollIsOpen = MenuChat_->Get<MenuChat>().PollButton->IsActive();
    const auto count = std::ssize(kButtonPlaces) - (pollIsOpen ? 0 : 1);
    row.SetOffsets({-(kButtonPlaces[0].fromLeft + kButtonPlaces[count - 1].fromLeft) / 2, 0}, row.OffsetMax());
    for (int i = 0; i < std::ssize(kButtonPlaces); ++i) {
      const auto [fromLeft, away] = kButtonPlaces[i];
      Node& button = row.Child(i);
      button.SetActive(i < count && (!moveAway || away != 0));
      if (!moveAway) {
        Place(button, Anchor::TopLeft, fromLeft);
      } else if (away < 0) {
        Place(button, Anchor::TopRight, away);
      } else {
        // The row runs from the middle of the screen to its right edge, so -1 is the screen's left edge.
        Place(button, {-1, 1}, away - 2 * row.OffsetMin().x + row.OffsetMax().x);
      }
    }
  });
}

void MainMenu::MobileLobbyScale() {
  Resize(*LobbyPanel, MenuLayout::kLobbyScale, MenuLayout::kEnlargedLobbyEdges);
  createContent_StartButton->SetAnchoredPosition({0, MenuLayout::kEnlargedStartButtonY});
}

void MainMenu::NormalLobbyScale() {
  Resize(*LobbyPanel, 1, MenuLayout::kNormalLobbyEdges);
  createContent_StartButton->SetAnchoredPosition({0, MenuLayout::kNormalStartButtonY});
}

void MainMenu::MobileLobbiesScale() {
  Resize(*lobbiesContent, MenuLayout::kBrowserScale, MenuLayout::kEnlargedBrowserEdges);
}

}  // namespace kib
