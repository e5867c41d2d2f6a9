#include "lobby/lobbies_content.hpp"

#include <algorithm>

#include "engine/scene/input.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "lobby/lobby_order.hpp"
#include "lobby/lobby_row.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "services/translator.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

constexpr std::pair<int, const char*> kSortItems[] = {{LobbyOrder::kByState, "LOBBY_SORT_GAMESTATE"},
                                                      {LobbyOrder::kByLevel, "LOBBY_SORT_LEVEL"}};
constexpr Vec2 kPhoneSortButton{-52.65f, -36.6f};
constexpr Vec2 kDesktopSortButton{83.2f, 38.1f};

constexpr float kPullThreshold = -130;
constexpr float kIndicatorRate = 6;
constexpr float kFaintest = 0.1f;
/// Above 1, so that the indicator stays for a moment before it fades.
constexpr float kLingeringAlpha = 5;

}  // namespace

void LobbiesContent::Start() {
  SortingButton->SetAnchoredPosition(VokGame::IsPhone() ? kPhoneSortButton : kDesktopSortButton);
}

void LobbiesContent::SortingButtonClicked() {
  std::vector<std::string> items;
  for (const auto& [order, key] : kSortItems) {
    items.push_back((order == LobbyOrder::Stored() ? QXDropDown::kDisabled : "") + Translator::Get(key));
  }
  QXDropDown::Show(Stage::Get("Canvas"), Bind(*this, &LobbiesContent::SortItemClicked), items);
}

void LobbiesContent::SortItemClicked(const std::string& clickedItem) {
  for (const auto& [order, key] : kSortItems) {
    if (clickedItem != Translator::Get(key)) continue;
    LobbyOrder::Store(order);
    RepositionLobbiesFromSortings(order);
    return VokGame::instance->mainMenu->ReapplySearch();
  }
}

void LobbiesContent::RepositionLobbiesFromSortings(int sortMode) {
  if (!LobbyOrder::IsKnown(sortMode)) return;
  std::vector<LobbyRow*> rows = Rows();
  std::ranges::stable_sort(rows, [sortMode](const LobbyRow* left, const LobbyRow* right) {
    return LobbyOrder::Precedes(*left->MyStamp, *right->MyStamp, sortMode);
  });
  float y = LobbyOrder::kFirstRowY;
  for (LobbyRow* row : rows) {
    row->anchoredPositionOriginal = row->anchoredPosition = y;
    y -= LobbyOrder::kRowStep;
  }
}

std::vector<LobbyRow*> LobbiesContent::Rows() const {
  std::vector<LobbyRow*> rows;
  for (const Node* child : ContentRect->Children()) {
    auto* row = child->TryGet<LobbyRow>();
    if (row && row->MyStamp && !child->IsDoomed()) rows.push_back(row);
  }
  return rows;
}

void LobbiesContent::Step() {
  const bool pulled = ContentRect->AnchoredPosition().y < kPullThreshold;
  lobbyRefreshIndicatorAlpha = Approach(lobbyRefreshIndicatorAlpha, pulled ? 1.0f : 0.0f, kIndicatorRate);
  LobbyRefreshIndicator->Alpha = lobbyRefreshIndicatorAlpha;

  const bool visible = lobbyRefreshIndicatorAlpha > kFaintest;
  LobbyRefreshIndicator->SetActive(visible);
  if (!visible) ShowRefreshing(false);

  if (pulled && Input::WasReleased(PointerButton::Primary)) {
    ShowRefreshing(true);
    lobbyRefreshIndicatorAlpha = kLingeringAlpha;
    VokGame::instance->mainMenu->RefreshRoomRequest();
  }
}

void LobbiesContent::ShowRefreshing(bool refreshing) {
  PullMark->SetActive(!refreshing);
  RefreshingMark->SetActive(refreshing);
}

}  // namespace kib
