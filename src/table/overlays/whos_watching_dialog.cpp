/*
 * Turns a flat list of texts into rows of spectators and fits the dialog to their number.
 * FillPlayers replaces all rows and swaps the loading sign for the list; UpdateCounterData picks a
 * target height, which Step then approaches frame by frame.
 */
#include "table/overlays/whos_watching_dialog.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/picture.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/translator.hpp"
#include "social/qx_player_profile.hpp"
#include "widgets/qx_button.hpp"

namespace kib {
namespace {

constexpr std::size_t kTextsPerPlayer = 3;
constexpr std::size_t kMostRows = 200;
constexpr float kResizeRate = 10;

void RequestProfile(const std::string& playerId) {
  // The origin is static and shared, so it is set again before each request.
  QXPlayerProfile::ProfileLoadOrigin = "Game";
  Connection::RequestSimpleProfile(playerId);
}

}  // namespace

void WhosWatchingDialog::FillPlayers(const std::vector<std::string>& playerData) {
  RowContainer->DestroyChildren();
  // The division drops an incomplete last group: 7 texts make 2 players.
  const std::size_t count = playerData.size() / kTextsPerPlayer;
  // The rows stop at 200, but the caption still gets the full count.
  for (std::size_t row = 0; row < std::min(count, kMostRows); ++row) {
    const std::size_t first = row * kTextsPerPlayer;
    AddRow(playerData[first], playerData[first + 1], TryParseInt(playerData[first + 2]).value_or(0));
  }
  UpdateCounterData(static_cast<int>(count));
  LoadingObject->SetActive(false);
  ScrollObject->SetActive(true);
}

void WhosWatchingDialog::AddRow(const std::string& playerId, const std::string& nickname, int avatar) {
  auto& button = RowTemplate.Instantiate<QXButton>(*RowContainer);
  const Node& face = button.GetNode().Child("Face");
  PaintMiniAvatar(face.Child("Avatar").Get<Picture>(), avatar);
  face.Child("Name").Get<Label>().SetText(ToUpper(nickname));
  // Captures a copy of the id, because the handler outlives the parameter.
  button.OnClick.Add([playerId] { RequestProfile(playerId); });
}

void WhosWatchingDialog::UpdateCounterData(int playerCount) {
  // No player counts as one and gives 197.39; three give 330.06; nine are clamped to four and give
  // 398.86.
  goalSize = kHeights[std::clamp<int>(playerCount, 1, std::size(kHeights)) - 1];
  const bool one = playerCount == 1;
  Caption->SetText(one ? Translator::Get("COUNTER_ONE_PLAYER") : Translator::Get("COUNTER_MORE_PLAYERS", playerCount));
  Description->SetText(Translator::Get(one ? "WATCHERS_ONE_WATCHING" : "WATCHERS_MORE_WATCHING"));
}

void WhosWatchingDialog::Step() {
  // Without a height hint the content takes the goal at once.
  FixHeight(*ContentTransform, Approach(ContentTransform->Hints().height.value_or(goalSize), goalSize, kResizeRate));
}

}  // namespace kib
