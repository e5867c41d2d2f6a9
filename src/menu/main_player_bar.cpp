/*
 * Paints the own account into the bar and runs its short animations. PaintAndShow fills the texts,
 * starts the grow-in and, where experience was gained since it was last shown, the count-up.
 * Painting and counting both go through SetProgressbarFromPoints, which needs LevelString to be
 * set first. The animations only delay values that the account or the caller already holds, so
 * OnHidden can settle the bar halfway through one of them.
 */
#include "menu/main_player_bar.hpp"

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "menu/vok_game.hpp"
#include "model/experience.hpp"
#include "net/connection.hpp"
#include "services/extensions.hpp"
#include "services/sound_system.hpp"
#include "services/text_sprites.hpp"
#include "services/texture_downloader.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"

namespace kib {
namespace {

/// In milliseconds.
constexpr int kGoodPing = 200;
constexpr int kFairPing = 350;
constexpr float kLatencyInterval = 5;

constexpr float kShowSpeed = 5;
constexpr float kBonusSpeed = 3;

constexpr int kFirstCountStep = 5;
constexpr float kFirstTickPitch = 0.8f;
constexpr float kPitchPerTick = 0.05f;
constexpr float kTickVolume = 0.2f;
constexpr float kTickSeconds = 0.05f;

}  // namespace

void MainPlayerBar::Start() {
  Every(1, kLatencyInterval, [this] { RefreshLatencyBar(); });
}

void MainPlayerBar::OnHidden() {
  // The routines end with the bar, so what they have begun is finished here.
  GetNode().SetScale(kRestScale);
  // An inactive notice has not been started and is kept. One in mid-show would stay behind, since
  // DailyBonus no longer gets to destroy it.
  if (DailyBonusObject && DailyBonusObject->IsActive()) DailyBonusObject->Destroy();
  if (const AccountPtr& account = Connection::MyAccount) {
    SetProgressbarFromPoints(account->XP());
    CoinsText->SetText(std::to_string(account->GetProperty("Coins", 0)));
  }
}

void MainPlayerBar::PaintAndShow() {
  const AccountPtr account = Connection::MyAccount;
  if (!account) return;
  LevelString = Translator::Get("COUNTER_LEVEL");
  Avatar->SetSprite(TextureDownloader::GetAvatar(account->Avatar)->Sprite);
  NickText->SetText(ToUpper(Props::GetBadgedNickName(*account)));
  CoinsText->SetText(std::to_string(account->GetProperty("Coins", 0)));
  SetProgressbarFromPoints(account->XP());
  StartRoutine(Show());

  const int lastShown = account->GetProperty("LastShowedXP", 0);
  // An account without a stored LastShowedXP reads 0 and gets no count-up, or its whole experience
  // would be counted from nothing.
  if (lastShown > 0 && lastShown < account->XP() && VokGame::LoadCount > 1) AnimateProgress(account->XP() - lastShown);
}

Routine MainPlayerBar::Show() {
  for (float scale = 0; scale < kRestScale; scale += kShowSpeed * Time::Delta()) {
    GetNode().SetScale(scale);
    co_await NextFrame();
  }
  GetNode().SetScale(kRestScale);
}

void MainPlayerBar::SetProgressbarFromPoints(int experience) {
  // At an exact multiple of kXpPerLevel the level has already stepped up and the fill is empty:
  // two levels' worth of points gives level 2 and a goal of three times kXpPerLevel.
  const std::int64_t level = experience / kXpPerLevel;
  StatusText->SetText(fmt::format("{}, <color=#FFA501>{} XP </color>",
                                  Translator::Fill(LevelString, {fmt::format("<b>{}</b>", level)}), experience));
  ProgressText->SetText(fmt::format("{}/{}", experience, (level + 1) * kXpPerLevel));
  ProgressFill->SetFillAmount(static_cast<float>(experience % kXpPerLevel) / kXpPerLevel);
}

void MainPlayerBar::AnimateProgress(int change) { RestartRoutine(countUp_, AnimateProgress_(change)); }

Routine MainPlayerBar::AnimateProgress_(int gain) {
  const AccountPtr account = Connection::MyAccount;
  if (!account) co_return;
  const std::int64_t total = account->XP();
  std::int64_t shown = total - gain;
  float pitch = kFirstTickPitch;
  // Each step is one larger than the last, so long counts speed up. The counter runs slightly
  // ahead of the points added: a gain of 20 shows 5, 11 and 18 and ends at counter 22, while a
  // gain of 10 shows 5 and then 11, cut to 10 by the minimum. The call after the loop paints the
  // exact total in both cases.
  for (std::int64_t counter = 1, step = kFirstCountStep; counter <= gain; counter += ++step) {
    shown += step;
    SetProgressbarFromPoints(static_cast<int>(std::min(total, shown)));
    SoundSystem::Play(PointClip, kTickVolume, pitch);
    pitch += kPitchPerTick;
    co_await Seconds(kTickSeconds);
  }
  SetProgressbarFromPoints(account->XP());
}

void MainPlayerBar::ShowDailyBonus(int coins, int coinsAfter) {
  if (!DailyBonusObject) return CoinsText->SetText(std::to_string(coinsAfter));
  DailyBonusObject->SetActive(true);
  Extensions::SetText(DailyBonusObject->Child(0),
                      fmt::format("{}: {} {}", Translator::Get("DAILYBONUS"), coins, SpriteTag(kCoinSprite)));
  RestartRoutine(bonus_, DailyBonus(coinsAfter));
}

Routine MainPlayerBar::DailyBonus(int coinsAfter) {
  for (float shown = 0; shown < 1;) {
    shown = MoveAtSpeed(shown, 1, kBonusSpeed);
    DailyBonusObject->Get<Fade>().Alpha = shown;
    DailyBonusObject->SetScale(shown);
    co_await NextFrame();
  }
  // The new total appears one second after the notice is fully in view, and the notice goes two
  // seconds later.
  co_await Seconds(1);
  CoinsText->SetText(std::to_string(coinsAfter));
  co_await Seconds(2);
  DailyBonusObject->Destroy();
}

void MainPlayerBar::RefreshLatencyBar() {
  // A ping of 200 lights three bars, 201 two and 351 one. The grade also picks the colour, so
  // LatencyBar needs a child with a Picture for each entry of LatencyColors.
  const int grade = VokGame::LastPing <= kGoodPing ? 0 : VokGame::LastPing <= kFairPing ? 1 : 2;
  const int bars = static_cast<int>(LatencyColors.size());
  for (int i = 0; i < bars; ++i) {
    Node& bar = LatencyBar->Child(i);
    bar.SetActive(i < bars - grade);
    bar.Get<Picture>().SetColor(LatencyColors[grade]);
  }
}

void MainPlayerBar::LatencyClicked() {
  MessageBox::Show(Translator::Get("LATENCY_TITLE"), fmt::format("{} ms (CZE)", VokGame::LastPing),
                   Translator::Get("BTN_WHATEVER"));
}

void MainPlayerBar::CoinsClicked() { VokGame::instance->ShowHowToEarnCoins(); }

void MainPlayerBar::AvatarClicked() {
  if (Connection::MyAccount) Connection::RequestSimpleProfile(Connection::MyAccount->PlayerID);
}

}  // namespace kib
