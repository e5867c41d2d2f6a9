/*
 * Paints one seat's bar, runs its turn timer and turns clicks into requests to the server. Paint
 * stores the seat in `mySession`, and the handlers that need a seat do nothing until it is there.
 * Step counts the timer down, scrolls a long text while its mask is showing and gives the bot its
 * turn to act. A bar of the top row needs LowerDown before ShowUp, since ShowUp places the
 * trophies by whether the bar has been lowered.
 */
#include "table/bars/qx_player_bar.hpp"

#include <array>

#include "base/text.hpp"
#include "catalogue/name_tags.hpp"
#include "catalogue/props.hpp"
#include "engine/animation/pop_scale.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "model/experience.hpp"
#include "services/avatars.hpp"
#include "services/extensions.hpp"
#include "services/teams.hpp"
#include "services/texture_downloader.hpp"
#include "services/translator.hpp"
#include "social/qx_player_profile.hpp"
#include "table/bars/thropies_panel.hpp"
#include "theme/palette.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

constexpr float kLongPressSeconds = 0.5f;
constexpr float kPlateDrop = 77;
/// Trophies hung below a bar clear its timer.
constexpr float kTrophiesBelow = -68;

}  // namespace

void QXPlayerBar::Start() {
  if (CustomBackgroundID != -1) LoadRemoteBackground();
  ArmBotTimers();
}

// The fill is the share of time left: 5 of 20 seconds gives 0.25. The check on TimeLeft also keeps
// a turn time of 0 from being used as a divisor.
void QXPlayerBar::Step() {
  if (TimeLeft > 0) {
    TimeLeft -= Time::Delta();
    Progress->SetFillAmount(TimeLeft / TimeMax);
  }
  if (CustomTextMaskRect->IsActiveInScene()) ScrollCustomText();
  HandleBotInteractions();
}

void QXPlayerBar::Paint(SeatPtr session) {
  mySession = std::move(session);
  RefreshName();
  RepaintAvatar();
  Points->SetText(std::to_string(mySession->Points) + " POINTS");
  Progress->SetActive(false);
  if (Connection::MyLobby && Connection::MyLobby->IsOn("TeamPlay")) {
    // A team number outside kTeams leaves the plate's colour as it was, but the texts still turn
    // white.
    const int team = mySession->Team;
    if (team >= 0 && team < std::ssize(kTeams)) Plate->SetColor(kTeams[team].color);
    NickName->SetColor(Palette::White);
    Points->SetColor(Palette::White);
  }
  ShowThropies(mySession->Throphies);
  Level->SetText(std::to_string(mySession->XP / kXpPerLevel));
}

std::string QXPlayerBar::ShownName(const PlayerSession& seat) {
  std::string name = Props::GetBadgedNickName(seat);
  // Only the badge added by GetBadgedNickName is translated; a name that carries the bot or kicked
  // tag itself is left alone. The search text has lower-case markup, so this has to run before
  // ToUpper.
  if (!Contains(seat.Nickname, NameTag::kBot) && !Contains(seat.Nickname, NameTag::kKicked)) {
    const std::string kicked = "<size=20>" + Translator::Get("TITLE_PLAYER_KICKED_SHORT") + "</size>";
    name = Replace(name, "<size=20>KICKED</size>", kicked);
  }
  return ToUpper(name);
}

void QXPlayerBar::RefreshName() {
  if (mySession) NickName->SetText(ShownName(*mySession));
}

void QXPlayerBar::RepaintAvatar() {
  if (!mySession) return;
  const bool blocked = Connection::MyAccount && Connection::MyAccount->IsPlayerBlocked(mySession->PlayerDBID);
  PaintMiniAvatar(*Avatar, blocked ? kBotAvatar : mySession->Avatar, mySession->CustomAvatar);
}

void QXPlayerBar::LoadRemoteBackground() {
  const Sprite picture = TextureDownloader::PlayerBarPicture(CustomBackgroundID);
  // Without a picture the ordinary plate stays visible, so the bar is not left without a
  // background.
  if (!picture) return;
  CustomBackground->SetSprite(picture);
  CustomBackground->SetActive(true);
  Plate->SetActive(false);
}

void QXPlayerBar::ShowThropies(int count) {
  if (Trhopies) Trhopies->ShowThropies(count);
}

void QXPlayerBar::LowerDown() {
  // The shifts below are relative, so a second run would move everything down again.
  if (std::exchange(loweredDown, true)) return;
  isUp = true;

  const std::pair<Node*, float> shifts[]{
      {&Plate->GetNode(), -kPlateDrop},    {&CustomBackground->GetNode(), -kPlateDrop},
      {&Avatar->GetNode(), -kPlateDrop},   {ChatButton.Get(), -kPlateDrop},
      {&NickName->GetNode(), -80},         {&Points->GetNode(), -80},
      {&Progress->GetNode(), 30},          {WinAnimation.Get(), -360},
      {DisconnectedIndicator.Get(), -170}, {Trhopies ? &Trhopies->GetNode() : nullptr, -190},
  };
  for (const auto& [node, shift] : shifts) {
    // Pieces that a template leaves out are null and are skipped.
    if (node) node->SetAnchoredPosition(node->AnchoredPosition() + Vec2{0, shift});
  }
  CustomBackground->GetNode().SetRotation({.x = 180});
  // The turn's glow and the throws go by the bar's position, so that stays the middle of the plate.
  GetNode().SetPivot(Anchor::Center - Vec2{0, kPlateDrop / kSize.y});
  TurnBubble(-1);
}

void QXPlayerBar::ShowUp(float scale) {
  // Pops in only once. With a scale of 0.5 the bar grows from 0 to 0.7 and then settles at 0.5.
  if (std::exchange(showedUp, true)) return;
  RestScale = scale;
  PutTrophiesOnNoticeSide();
  StartRoutine(PopScale(GetNode(), {.from = 0, .peak = scale + 0.2f, .rest = scale, .growth = 5, .shrinkage = 1}));
}

/// A bar in the upper half may have another stacked above it, whose trophies hang down towards its own.
void QXPlayerBar::PutTrophiesOnNoticeSide() {
  // A lowered bar already had its trophies moved by LowerDown, and a bar in the lower half keeps
  // them where the template put them.
  if (!Trhopies || loweredDown || NoticeSide() > 0) return;
  Node& row = Trhopies->GetNode();
  row.SetAnchoredPosition({row.AnchoredPosition().x, kTrophiesBelow});
}

Vec2 QXPlayerBar::GetForwardPosition(float offset) const {
  // From the angles alone, since the scale is 0 when the bar pops in.
  const Angles turn = GetNode().Rotation();
  // The bar's own up direction. A turn of 90 degrees about z gives (-1, 0), and 180 gives (0, -1);
  // half a turn about y or x mirrors the matching axis. A bar with `isUp` set goes the opposite
  // way, because its middle of the table lies below it.
  const Vec2 up{-std::sin(Radians(turn.z)) * std::cos(Radians(turn.y)),
                std::cos(Radians(turn.z)) * std::cos(Radians(turn.x))};
  return GetNode().WorldPosition() + up * (isUp ? -offset : offset);
}

void QXPlayerBar::ToggleChatButton(bool visible) {
  ChatButton->SetActive(visible);
  GetNode().Get<Button>().SetEnabled(visible);
}

void QXPlayerBar::ToggleDisconnected(bool visible) { DisconnectedIndicator->SetActive(visible); }

void QXPlayerBar::ToggleWinAnimation(bool visible) {
  // Kept from the first call, because the position is overwritten below and a place moved beside
  // the bar must not become the starting point of the next call. Only the height's size is used:
  // 200 becomes -200 when notices open downwards.
  if (!winAnimationPlace) winAnimationPlace = WinAnimation->LocalPosition();
  const Vec2 place{winAnimationPlace->x, std::abs(winAnimationPlace->y) * NoticeSide()};
  WinAnimation->SetLocalPosition(OffTheOtherBars(place, WinAnimation->Size()));
  WinAnimation->SetActive(visible);
}

void QXPlayerBar::StartTicking() {
  if (!Connection::MyLobby || Connection::MyLobby->Properties.empty()) return;
  // The bored bot measures its patience from here. The overload that takes seconds leaves this
  // moment alone.
  HisLastTurnTime = Moment::Now();
  StartTicking(ParseInt(Connection::MyLobby->Properties.At("TurnTime")));
}

void QXPlayerBar::StartTicking(int timeleft) {
  TimeLeft = TimeMax = static_cast<float>(timeleft);
  Progress->SetFillAmount(timeleft > 0 ? 1 : 0);
  Progress->SetActive(true);
}

void QXPlayerBar::StopTicking() {
  Progress->SetActive(false);
  // Stops the countdown in Step; hiding the picture alone would not.
  TimeLeft = 0;
}

void QXPlayerBar::NickNameClicked() {
  if (mySession) Connection::Send("ThrowTomato", mySession->Slot);
}

void QXPlayerBar::AvatarClicked() {
  if (!mySession) return;
  // Tests the seat's own avatar and not the picture on the bar, so a blocked player who is drawn
  // with the bot's avatar still gets the profile. For a bot the menu opens for everyone, but its
  // row is marked disabled unless this player is the master.
  if (mySession->Avatar == kBotAvatar) {
    const std::string row = (Connection::ImMaster() ? "" : QXDropDown::kDisabled) + Translator::Get("BTN_KICK");
    // The callback holds its own pointer to the seat, so the kick goes to the seat that was
    // clicked even if the bar is painted with another one meanwhile.
    QXDropDown::Show(Stage::Get("Canvas"),
                     [seat = mySession](const std::string&) { Connection::Send("Kick", seat->PlayerID); }, {row});
    return;
  }
  QXPlayerProfile::ProfileLoadOrigin = "Game";
  Connection::RequestSimpleProfile(mySession->PlayerID);
}

void QXPlayerBar::OnChatButtonDown() { StartRoutine(WatchChatButton()); }

Routine QXPlayerBar::WatchChatButton() {
  // Letting go within half a second counts as a click; holding longer opens or closes the reaction
  // dialog without waiting for the release. The button is checked before the first wait, so one
  // that is already up is a click at once.
  for (float held = 0; held <= kLongPressSeconds; held += Time::Delta()) {
    if (!Input::IsHeld(PointerButton::Primary)) {
      BarClicked();
      co_return;
    }
    co_await NextFrame();
  }
  if (GameScene::instance) GameScene::instance->ToggleReactionDialog();
}

void QXPlayerBar::BarClicked() {
  if (!GameScene::instance || !mySession || !GameScene::IsMySlot(mySession->Slot)) return;
  if (Extensions::IsOkay(GameScene::instance->ChatReactionDialog)) {
    GameScene::instance->ToggleReactionDialog();
  } else {
    GameScene::instance->FastChatClicked();
  }
}

}  // namespace kib
