/*
 * Fills and animates the side panel's list of best players. AddTopItem creates a row, paints it
 * and starts its entrance, while Step runs the queued actions and limits the scrolling. The
 * routines hold references that turn empty when a row goes, since Clear may destroy rows halfway
 * through an animation.
 */
#include "menu/boards/top_menu.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/boards/board_screen.hpp"
#include "menu/boards/top_row.hpp"
#include "services/avatars.hpp"
#include "services/extensions.hpp"
#include "services/player_text.hpp"
#include "services/translator.hpp"
#include "widgets/chat_bar.hpp"

namespace kib {
namespace {

constexpr int kMaxChildren = 30;
constexpr std::size_t kAnimatedRows = 10;
constexpr float kAppearSpeed = 3;
constexpr float kAvatarDelay = 0.25f;
constexpr Color kOnline = Color::Hex(0xd5de58);
constexpr Color kOffline = Color::Hex(0xe1e1e1);

// The node's name stores the bare number of wins, so the text can be rebuilt in another language
// without the player's data. The name must be set before this is called.
void TranslateCounter(Label& wins) { wins.SetText(Translator::Get("COUNTER_WINS", wins.GetNode().Name())); }

}  // namespace

void TopMenu::Step() {
  while (!actions.empty()) {
    // Taken off the queue before it runs, so an action may add others; those run in this same
    // loop.
    const Action action = std::move(actions.front());
    actions.pop_front();
    action();
  }
  if (Scroll->VerticalPosition() < minScroll) Scroll->SetVerticalPosition(minScroll);
}

void TopMenu::OnHidden() {
  // Hiding ends the routines, which would leave rows half grown and avatars half faded.
  for (Node* row : Container().Children()) row->SetScale(1);
  // Covers the fade, and skips rows that have been destroyed meanwhile.
  for (const Ref<Node>& row : rows) {
    if (row) row->Get<TopRow>().Avatar->SetAlpha(1);
  }
}

Node& TopMenu::Container() const { return vertLayout->GetNode(); }

void TopMenu::UseAvatar(int avatar) {
  if (std::ranges::find(usedAvatars, avatar) == usedAvatars.end()) usedAvatars.push_back(avatar);
}

void TopMenu::AddTopItem(int avatarid, const std::string& name, int wins, int online, const std::string& playerid,
                         const std::string& bgcolor, const std::string& forecolor, const std::string& /*foremsgcolor*/,
                         const std::string& customavatar) {
  // Destroyed rows can remain children for a while. Counting them would turn away new players when
  // the list is refilled straight after Clear.
  const auto stays = [](const Node* child) { return !child->IsDoomed(); };
  if (std::ranges::count_if(Container().Children(), stays) >= kMaxChildren) return;
  UseAvatar(avatarid);

  auto& row = topItem.Instantiate<TopRow>(Container());
  row.Name->SetText(ToUpper(NameAsTyped(name)));
  row.Name->SetColor(Extensions::ToColor(forecolor));
  row.Wins->GetNode().SetName(std::to_string(wins));
  TranslateCounter(*row.Wins);
  row.OnlineDot->SetColor(online == 1 ? kOnline : kOffline);
  ChatBar::Parse(bgcolor).Paint(*row.Background);
  // Captures a copy of the id, since the click comes long after the parameter is gone.
  row.GetNode().Get<Button>().OnClick.Add([playerid] { OpenLeaderboardProfile(playerid); });
  PaintMiniAvatar(*row.Avatar, avatarid, customavatar);

  // The new row is not in the list yet, so sizes 0 to 9 let the first ten rows grow in; later ones
  // appear at full size.
  if (rows.size() < kAnimatedRows) StartRoutine(ScaleIn(row.GetNode()));
  if (customavatar.empty()) StartRoutine(FadeAvatarIn(row.Avatar));
  rows.emplace_back(row.GetNode());
}

void TopMenu::TranslateTopRowsCounters() {
  for (const Ref<Node>& row : rows) TranslateCounter(*row->Get<TopRow>().Wins);
}

void TopMenu::Clear() {
  // The list is emptied before its rows are destroyed, so it holds no reference to a dying row.
  for (const Ref<Node>& row : std::exchange(rows, {})) row->Destroy();
  for (const auto& [playerId, row] : std::exchange(friendRows, {})) row->Destroy();
}

void TopMenu::ResizeContent() {
  BottomSpacingObject->SetActive(true);
  BottomSpacingObject->BringToFront();
}

Routine TopMenu::ScaleIn(Ref<Node> row) {
  // The row is tested again after each wait. At a speed of 3 it grows to full size in about a
  // third of a second.
  for (float scale = 0; row && scale < 1; scale += kAppearSpeed * Time::Delta()) {
    row->SetScale(scale);
    co_await NextFrame();
  }
  if (row) row->SetScale(1);
}

Routine TopMenu::FadeAvatarIn(Ref<Picture> image) {
  // Made transparent before the delay, so the picture doesn't show at full strength and then
  // vanish to fade in.
  image->SetAlpha(0);
  co_await Seconds(kAvatarDelay);
  while (image && image->Alpha() < 1) {
    image->SetAlpha(MoveAtSpeed(image->Alpha(), 1, kAppearSpeed));
    co_await NextFrame();
  }
}

}  // namespace kib
