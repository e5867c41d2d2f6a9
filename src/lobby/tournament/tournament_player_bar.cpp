/*
 * Draws one place in the bracket, either as a banner or as a player with avatar, bet, level and an
 * optional notification. UpdateState takes records from the host but redraws only when the Type
 * changes; Step then keeps the playing clock and the turning icon moving. Redrawing as player or
 * banner starts from HideAll, so a notification has to be shown after that, not before.
 */
#include "lobby/tournament/tournament_player_bar.hpp"

#include <fmt/format.h>

#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "lobby/tournament/tournament_layout.hpp"
#include "menu/vok_game.hpp"
#include "model/experience.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/player_text.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "social/qx_player_profile.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

using enum TournamentGroupRecordType;

constexpr float kCaptionLift = 12.59f;
constexpr float kIconSpinSpeed = 90;
constexpr float kFirstShineDelay = 1;
constexpr float kShineSpeed = 0.3f;
constexpr float kShineEnd = 0.7f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseUpSpeed = 1;
constexpr float kPulseDownSpeed = 0.5f;

std::string StageName(int stage) {
  constexpr const char* kKeys[] = {"TOUR_1ST_STAGE", "TOUR_2ND_STAGE", "TOUR_3RD_STAGE"};
  // Stages count from zero: 0 gives the first key, while 3 or a negative number gives the unknown
  // one.
  return Translator::Get(stage >= 0 && stage < std::ssize(kKeys) ? kKeys[stage] : "TOUR_UNKNOWN_STAGE");
}

float SmootherStep(float x) { return x * x * x * (x * (6 * x - 15) + 10); }

}  // namespace

std::string TournamentPlayerBar::BlockPosition() const { return fmt::format("{}x{}", StageIndex, ChildIndex); }

void TournamentPlayerBar::Start() {
  // Replaces the shine that ShowAsBanner started with one that first waits kFirstShineDelay.
  if (IsLoading) RestartRoutine(shineRoutine, Shine(kFirstShineDelay));
}

void TournamentPlayerBar::Step() {
  if (!LastRecord) return;
  if (Type == Playing) NotificationText->SetText(PlayingText());
  Node& icon = NotificationIcon->GetNode();
  const bool turns = Type == Playing || Type == WaitingForOP;
  icon.SetAngle(turns ? Repeat(icon.Angle() + kIconSpinSpeed * Time::Delta(), 360) : 0);
}

void TournamentPlayerBar::UpdateState(const TournamentPlayerBarRecord& record) {
  // An update for a bar that is not active in the scene is dropped whole; Type stays as it was, so
  // a later record can still trigger the redraw.
  if (!GetNode().IsActiveInScene()) return;
  // Type is set before Redraw, which reads it. A record of the same Type leaves the drawing alone
  // and just replaces LastRecord.
  if (std::exchange(Type, record.Type) != record.Type) {
    Redraw(record);
    RestartRoutine(scaleRoutine, StartScaleAnimation());
    WatchButton->SetActive(record.Watchable);
  }
  LastRecord = record;
}

void TournamentPlayerBar::Redraw(const TournamentPlayerBarRecord& record) {
  const auto showPlayer = [&] {
    const std::int64_t bet = record.BetValue;
    // A lost bet is passed as a negative number: 15 becomes -15, which ShowAsPlayer turns into the
    // second coin colour and the text 15.
    ShowAsPlayer(record.DisplayName, record.DisplayAvatar, record.Points, Type == Lost ? -bet : bet);
    StartedPlayingTime = Moment::TryFromTicks(record.StartedPlayingTime);
  };
  switch (Type) {
    case TBA:
      return ShowAsBanner(Translator::Get("TOUR_LABEL_TBA"), std::nullopt, false);
    case Disconnected:
      return ShowAsBanner(Translator::Get("TOUR_LABEL_DISCONNECTED"), std::nullopt, false);
    // These two leave the bar as it was drawn before.
    case Waiting:
    case Loading:
      return;
    case Created:
      return showPlayer();
    case Playing:
      // Sets StartedPlayingTime, which PlayingText needs on the next line.
      showPlayer();
      return ShowNotification(ProgressIcon, NeutralColor, PlayingText());
    case Won:
      showPlayer();
      return ShowNotification(SuccessIcon, SuccessColor,
                              fmt::format("{} ({})", Translator::Get("TOUR_WINNER"), StageName(StageIndex)));
    case Lost:
      showPlayer();
      return ShowNotification(FailureIcon, FailureColor, Translator::Get("TOUR_LABEL_LOST"));
    case WaitingForOP:
      showPlayer();
      return ShowNotification(ProgressIcon, ProgressColor, Translator::Get("TOUR_TAG_WAITING_FOR_EVERYONE"));
    case Winner:
      showPlayer();
      AvatarRays->SetActive(true);
      ShowNotification(SuccessIcon, WinnerColor, Translator::Get("TOUR_LABEL_TOURWINNER"));
      // Without an account nobody counts as the winner here, and LoseSound plays.
      const bool isMine = Connection::MyAccount && record.PlayerID == Connection::MyAccount->PlayerID;
      return SoundSystem::Play(isMine ? layout->WinSound : layout->LoseSound);
  }
}

void TournamentPlayerBar::HideAll() {
  AvatarRays->SetActive(false);
  Notification->SetActive(false);
  for (Node* child : GetNode().Children()) child->SetActive(false);
  shineRoutine.Stop();
  IsLoading = false;
}

void TournamentPlayerBar::ShowAsPlayer(const std::string& displayName, const std::string& displayAvatar,
                                       int displayPoints, std::int64_t betValue) {
  HideAll();
  Avatar->SetActive(true);
  Panel->SetActive(true);

  BetCoin->SetActive(betValue != 0);
  BetCoin->SetColor(layout->CoinColors.at(betValue > 0 ? 0 : 1));
  auto& amount = BetCoin->GetNode().Child(0).Get<Label>();
  amount.SetText(Replace(std::to_string(betValue), "-", ""));
  amount.SetColor(Palette::InkOn(BetCoin->GetColor()));

  DisplayNameText->SetText(ToUpper(NameAsTyped(displayName)));
  // A web address does not parse as a number, so it is passed as the picture with avatar 0; a
  // number goes through with an empty address.
  PaintMiniAvatar(*DisplayAvatar, TryParseInt(displayAvatar).value_or(0),
                  displayAvatar.starts_with("https://") ? displayAvatar : "");
  ProgressText->SetText(fmt::format("LEVEL <b>{}</b>", displayPoints / kXpPerLevel));
  // The whole levels are in the caption, and the points left over fill the bar from 0 up to just
  // below 1.
  ProgressFill->SetFillAmount(static_cast<float>(displayPoints % kXpPerLevel) / kXpPerLevel);
}

void TournamentPlayerBar::ShowAsBanner(const std::string& caption, const std::optional<std::string>& description,
                                       bool isLoading) {
  HideAll();
  Banner->SetActive(true);
  Banner->SetShine(0);
  BannerCaption->GetNode().SetLocalPosition({0, description ? kCaptionLift : 0});
  BannerCaption->SetText(ToUpper(caption));
  BannerDescription->SetActive(description.has_value());
  BannerDescription->SetText(ToUpper(description.value_or("")));
  LoadingCircle->SetActive(isLoading);
  IsLoading = isLoading;
  // HideAll has already stopped any earlier shine, so the handle can be overwritten.
  if (isLoading) shineRoutine = StartRoutine(Shine(0));
}

void TournamentPlayerBar::ShowNotification(const Sprite& icon, Color color, const std::string& text) {
  NotificationContent->SetColor(color);
  NotificationIcon->SetSprite(icon);
  NotificationIcon->SetColor(Palette::InkOn(color));
  NotificationText->SetText(text);
  NotificationText->SetColor(Palette::InkOn(color));
  Notification->SetActive(true);
}

std::string TournamentPlayerBar::PlayingText() const {
  Duration elapsed = StartedPlayingTime ? VokGame::CurrentServerTime() - *StartedPlayingTime : Duration{};
  // A start that lies ahead of the server clock, or a day or more behind it, is shown as 00:00.
  if (elapsed.Ticks < 0 || elapsed.Ticks >= kTicksPerDay) elapsed = {};
  return fmt::format("{} ({:02}:{:02} / 05:00)", Translator::Get("TOUR_LABEL_PLAYING"), elapsed.Minutes(),
                     elapsed.Seconds());
}

Routine TournamentPlayerBar::Shine(float delay) {
  if (delay > 0) co_await Seconds(delay);
  for (float start = Time::Now();;) {
    const float position = SmootherStep((Time::Now() - start) * kShineSpeed);
    Banner->SetShine(position / kShineEnd);
    // Starts over as soon as the band has passed kShineEnd, after about 2 seconds (0.61 / 0.3),
    // before SmootherStep's input goes beyond 1.
    if (position > kShineEnd) start = Time::Now();
    co_await NextFrame();
  }
}

Routine TournamentPlayerBar::StartScaleAnimation() {
  float scale = 1;
  // Grows to 1.1, then shrinks back at half the speed. A restart begins at 1 again, even from
  // mid-pulse.
  for (const auto [target, speed] : {std::pair(kPulseScale, kPulseUpSpeed), std::pair(1.0f, kPulseDownSpeed)}) {
    while (scale != target) {
      scale = MoveAtSpeed(scale, target, speed);
      GetNode().SetScale(scale);
      co_await NextFrame();
    }
  }
}

void TournamentPlayerBar::AvatarClicked() {
  // Player IDs of two characters or fewer open no profile.
  if (!LastRecord || Length(LastRecord->PlayerID) <= 2) return;
  QXPlayerProfile::ProfileLoadOrigin = "Menu";
  Connection::RequestSimpleProfile(LastRecord->PlayerID);
}

void TournamentPlayerBar::WatchButtonClicked() {
  if (LastRecord) Connection::Send("WatchRequest", LastRecord->PlayingRoomUID);
}

}  // namespace kib
