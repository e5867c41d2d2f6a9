#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.hpp"
#include "theme/popup.hpp"

namespace kib {

class Label;

/// Lists the match's spectators; a tap on one asks for their profile. The scene keeps it between showings.
class WhosWatchingDialog final : public Popup {
 public:
  /// The content's height for up to one row, for two, for three and for more.
  static constexpr float kHeights[] = {197.39f, 262.7f, 330.06f, 398.86f};

  WhosWatchingDialog() : Popup(1.2f, WhenClosed::Deactivate) {}

  /// Takes the id, nickname and avatar number of one spectator after another.
  void FillPlayers(const std::vector<std::string>& playerData);
  void BackgroundClicked() { Close(); }

  Ref<Node> ContentTransform;
  /// A `QXButton` whose face has the children "Avatar" and "Name".
  Template RowTemplate;
  Ref<Node> RowContainer;
  Ref<Label> Caption;
  Ref<Label> Description;
  Ref<Node> ScrollObject;
  Ref<Node> LoadingObject;

 private:
  void Step() override;

  void AddRow(const std::string& playerId, const std::string& nickname, int avatar);
  void UpdateCounterData(int playerCount);

  float goalSize = kHeights[3];
};

}  // namespace kib
