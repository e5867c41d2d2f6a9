/*
 * Fades the next-match notice and the betting panel in and out over a dimmed bracket, and handles
 * the bet and its time bar. Both fade-ins go through FadeInOverBracket and share one routine
 * handle, the veils and the bracket's alpha, so one replaces the other. Bets made or confirmed
 * here pass through SetBet, which keeps the number and its label together, and OnBetConfirmed
 * locks them.
 */
#include <algorithm>

#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "lobby/tournament/tournament_layout.hpp"
#include "net/connection.hpp"
#include "services/sound_system.hpp"

namespace kib {
namespace {

constexpr float kFadeSeconds = 3;
constexpr float kFadeRate = 2;
constexpr float kVeilAlpha = 0.55f;
constexpr float kDimmedBracket = 0.5f;
constexpr float kCountdownBelow = 0.35f;
constexpr float kClickVolume = 0.5f;

}  // namespace

void TournamentLayout::ShowFullScreenNotify(const std::string& h1, const std::string& h2, const std::string& h3,
                                            bool loading) {
  FullScreenNotification->SetActive(true);
  for (std::size_t line = 0; const std::string& text : {h1, h2, h3})
    FullScreenNotificationLines.at(line++)->SetText(text);
  FullScreenNotificationLoading->SetActive(loading);
  RestartRoutine(FullscreenNotifyRoutine, FadeInOverBracket(FullScreenNotificationGroup));
  // A second hold on the fade lets HideFullScreenNotify stop the notice's own without stopping a
  // betting fade started since.
  noticeFade_ = FullscreenNotifyRoutine;
}

void TournamentLayout::HideFullScreenNotify() {
  noticeFade_.Stop();
  FullScreenNotification->SetActive(false);
  // A stopped fade would otherwise leave the bracket dimmed.
  DynamicLayoutGroup->Alpha = 1;
}

Routine TournamentLayout::FadeInOverBracket(Ref<Fade> group) {
  group->Alpha = 0;
  DynamicLayoutGroup->Alpha = 1;
  co_await EaseOverBracket(group, true);
}

Routine TournamentLayout::EaseOverBracket(Ref<Fade> group, bool shown) {
  float veilAlpha = shown ? 0 : kVeilAlpha;
  for (float elapsed = 0; elapsed <= kFadeSeconds; elapsed += Time::Delta()) {
    veilAlpha = Approach(veilAlpha, shown ? kVeilAlpha : 0, kFadeRate);
    for (const Ref<Picture>& veil : Veils) veil->SetAlpha(veilAlpha);
    group->Alpha = Approach(group->Alpha, shown ? 1.0f : 0.0f, kFadeRate);
    DynamicLayoutGroup->Alpha = Approach(DynamicLayoutGroup->Alpha, shown ? kDimmedBracket : 1, kFadeRate);
    co_await NextFrame();
  }
}

void TournamentLayout::ShowBettingLayout() {
  BettingCountdownStarted = false;
  BettingTimeleftProgress->SetFillAmount(1);
  RestartRoutine(FullscreenNotifyRoutine, StartBettingLayout());
}

void TournamentLayout::HideBettingLayout() { StartRoutine(StopBettingLayout()); }

Routine TournamentLayout::StartBettingLayout() {
  BettingGroup->SetActive(true);
  BettingGroup->TakesHits = true;
  co_await FadeInOverBracket(BettingGroup);
  // Sets the end value outright, whatever the eased fade has reached.
  BettingGroup->Alpha = 1;
  // The fade-out of an earlier opening may have ended meanwhile.
  BettingGroup->SetActive(true);
}

Routine TournamentLayout::StopBettingLayout() {
  // Clicks are refused from the start of the fade, not from its end.
  BettingGroup->TakesHits = false;
  co_await EaseOverBracket(BettingGroup, false);
  BettingGroup->SetActive(false);
}

void TournamentLayout::StepBettingTime() {
  Picture& bar = *BettingTimeleftProgress;
  if (!bar.IsRunning()) return;
  bar.SetFillAmount(bar.FillAmount() - Time::Delta() / BettingTimeSpeed);
  // The exchange runs only once the bar is below the mark, so the sound plays once per opening.
  // With BettingTimeSpeed at 10 that is after about 6.5 seconds.
  if (bar.FillAmount() < kCountdownBelow && !std::exchange(BettingCountdownStarted, true)) {
    SoundSystem::Play(CountdownSound);
  }
}

void TournamentLayout::ChangeBet(int change) {
  if (BetConfirmed) return;
  const int coins = std::max(0, Connection::MyAccount ? Connection::MyAccount->GetProperty("Coins", 0) : 0);
  // Adding in 64 bits avoids overflow before the clamp. With 12 coins, a bet of 10 raised by 5
  // becomes 12; without an account it becomes 0.
  SetBet(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{actualBet} + change, 0, coins)));
  SoundSystem::Play(ClickSound, kClickVolume);
  Connection::Send("TournamentPlaceBet", actualBet);
}

void TournamentLayout::OnBetConfirmed(int myBet) {
  SetBet(myBet);
  BetConfirmed = true;
  RefreshLeaveButtonLayout();
}

void TournamentLayout::SetBet(int coins) {
  actualBet = coins;
  ActualBetText->SetText(std::to_string(coins));
}

}  // namespace kib
