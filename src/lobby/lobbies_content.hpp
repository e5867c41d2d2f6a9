#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"

namespace kib {

class Fade;
class Label;
class LobbyRow;

/// The lobby browser's sort menu and its pull to refresh. `MainMenu` fills and searches the list.
class LobbiesContent final : public Component {
 public:
  void SortingButtonClicked();
  void SortItemClicked(const std::string& clickedItem);
  /// Gives the rows new resting places; an unknown order moves nothing.
  void RepositionLobbiesFromSortings(int sortMode);
  /// The rows that show a lobby, in the order they were made.
  std::vector<LobbyRow*> Rows() const;

  Ref<Node> JoinWithCodeRow;
  Ref<Label> JoinWithCodeText;
  Ref<Node> SortingButton;
  Ref<Fade> LobbyRefreshIndicator;
  Ref<Node> PullMark;
  Ref<Node> RefreshingMark;
  Ref<Node> ContentRect;

 private:
  void Start() override;
  void Step() override;
  void ShowRefreshing(bool refreshing);

  float lobbyRefreshIndicatorAlpha = 0;
};

}  // namespace kib
