/*
 * Runs the search box of the lobby browser, from its opening and closing animation to the
 * filtering of the rows. Typing calls OnSearchChanged, which scrolls to the top and moves the
 * matching rows together; no row is removed or deactivated. SearchContent's name tells whether the
 * search is meant to be open, since the object stays active while it animates shut. ReapplySearch
 * and the Escape handling depend on that name.
 */
#include <algorithm>

#include "base/guard.hpp"
#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_input.hpp"
#include "lobby/lobbies_content.hpp"
#include "lobby/lobby_order.hpp"
#include "lobby/lobby_row.hpp"
#include "menu/main_menu.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

constexpr float kClosedWidth = 6;
constexpr float kWidthRate = 15;
constexpr float kAppearRate = 3;
constexpr float kVanishRate = 5;
constexpr float kFaintest = 0.1f;
constexpr float kLongestAnimation = 1;
constexpr float kOutOfSightY = 99999;

// Sorts a copy of the list by original position, highest first, then packs the matches from
// kFirstRowY downwards. If the second and fifth rows match, they land at kFirstRowY and one
// kRowStep below it. Case is ignored, and an empty search puts each row back in its original
// place.
void Filter(std::vector<LobbyRow*> rows, const std::string& search) {
  std::ranges::stable_sort(rows, std::greater(), &LobbyRow::anchoredPositionOriginal);
  const std::string wanted = ToLower(search);
  float y = LobbyOrder::kFirstRowY;
  for (LobbyRow* row : rows) {
    if (wanted.empty()) {
      row->ResetToOriginalPosition();
    } else if (Contains(ToLower(row->PlayerNames->PlainText()), wanted)) {
      row->UpdateAnchoredPosition(y);
      y -= LobbyOrder::kRowStep;
    } else {
      row->UpdateAnchoredPosition(kOutOfSightY);
    }
  }
}

}  // namespace

void MainMenu::ToggleSearchContent(bool visible) {
  Guard([&] {
    SearchContent->SetName(visible ? kSearchEnabled : kSearchDisabled);
    if (visible && SearchContent->IsActive()) return;
    // Closing undoes the filter but leaves the text in the field; it is cleared at the next
    // opening.
    if (!visible && !SearchField->Text().empty()) RepositionLobbiesFromSearch("");

    SearchContent->SetActive(true);
    SearchCloseButton->SetActive(true);
    // Each animation begins from its far end: opening grows from 6, closing shrinks from
    // kSearchWidth.
    FixWidth(*SearchContent, visible ? kClosedWidth : kSearchWidth);
    if (visible) {
      SearchField->SetText("");
      SearchField->Focus();
    } else {
      SearchField->Blur();
    }
    RestartRoutine(SearchTransitionRoutine, ToggleSearchRoutine(visible));
  });
}

Routine MainMenu::ToggleSearchRoutine(bool visible) {
  const Ref<Picture> images[] = {SearchCloseButton->Child(0).Get<Picture>(),
                                 SearchCloseButton->Child(1).Get<Picture>()};
  const Color color = visible ? Palette::White : Palette::Black.WithAlpha(0);
  for (float timer = 0; timer <= kLongestAnimation; timer += Time::Delta()) {
    FixWidth(*SearchContent, Approach(SearchContent->Size().x, visible ? kSearchWidth : kClosedWidth, kWidthRate));
    for (const auto& image : images) {
      image->SetColor(Approach(image->GetColor(), color, visible ? kAppearRate : kVanishRate));
    }
    co_await NextFrame();
    // Closing ends early once the icon is almost invisible; opening runs the full second.
    if (!visible && images[0]->Alpha() <= kFaintest) break;
  }
  // Approach may not have reached the colour when the loop ends, so the exact value is set here.
  for (const auto& image : images) image->SetColor(color);
  SearchContent->SetActive(visible);
  SearchCloseButton->SetActive(visible);
}

void MainMenu::OnSearchChanged(const std::string& text) {
  Guard([&] { RepositionLobbiesFromSearch(text); });
}

void MainMenu::RepositionLobbiesFromSearch(const std::string& search) {
  lobbiesContent->FindBelow<ScrollView>()->ScrollToTop();
  Filter(Browser().Rows(), search);
}

void MainMenu::ReapplySearch() {
  // The name must be checked too: a closing search is still active and keeps its old text, which
  // would hide the rows just restored.
  if (SearchContent->IsActive() && SearchContent->Name() == kSearchEnabled) {
    Filter(Browser().Rows(), SearchField->Text());
  }
}

void MainMenu::DestroySearch() {
  Guard([this] {
    // An animation left running would set the parts active again after they are hidden below.
    SearchTransitionRoutine.Stop();
    for (const Ref<Node>& part : {SearchContent, SearchCloseButton, SearchButton}) part->SetActive(false);
  });
}

}  // namespace kib
