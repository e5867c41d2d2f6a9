/*
 * Fills the achievements list from the player's account and sends claims to the server. `Reset`
 * empties the list and shows the loading sign; `LoadAchievements` then builds a row per
 * achievement of the account, hides the sign and refreshes the totals. `spawnY` carries the
 * position of the next row from one `CreateAchievementRow` to the next, so `RemoveRows` has to
 * reset it together with the rows. A claim sends a message and plays a sound, and leaves the row
 * as it is.
 */
#include "menu/boards/achievements_content.hpp"

#include <fmt/format.h>

#include "catalogue/props.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "menu/boards/achievement_row.hpp"
#include "menu/boards/board_screen.hpp"
#include "menu/main_menu.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/background.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "theme/caption.hpp"
#include "widgets/qx_button.hpp"

namespace kib {
namespace {

constexpr Color kLockedTint{0, 0, 0, 0.2f};
constexpr float kCompletedCaptionY = 17;
constexpr float kCompletedDescriptionY = -25.7f;
// The value of `playersunlocked` for an achievement that no player has yet.
constexpr int kNobody = -1;

void ShowLocked(AchievementRow& row, int progress, int progressmax) {
  for (Graphic* part : std::initializer_list<Graphic*>{&*row.Icon, &*row.Caption, &*row.Description, &*row.UnlockedBy,
                                                       &*row.Bar, &*row.Fill, &*row.ProgressText}) {
    part->SetColor(kLockedTint);
  }
  constexpr Vec2 kBar = AchievementRow::kBarSize;
  // Multiplies before dividing, in 64 bits so that a large progress can't overflow: 1 of 3 gives 1
  // * 360 / 3 = 120. The caller passes unfinished achievements, so a progress above 0 means a
  // `progressmax` above it, and the division never meets 0.
  const auto width = progress > 0 ? progress * static_cast<std::int64_t>(kBar.x) / progressmax : 0;
  row.Fill->GetNode().SetSize({static_cast<float>(width), kBar.y});
  row.ProgressText->SetText(fmt::format("{}/{}", progress, progressmax));
}

void ShowCompleted(AchievementRow& row) {
  // Without the bar, the caption moves down from y 52 to 17 and the description from 6 to -25.7.
  // The fill and the count are children of the bar and vanish with it.
  row.Caption->GetNode().SetAnchoredPosition({AchievementRow::kTextX, kCompletedCaptionY});
  row.Description->GetNode().SetAnchoredPosition({AchievementRow::kTextX, kCompletedDescriptionY});
  row.Bar->SetActive(false);
}

}  // namespace

void AchievementsContent::Start() {
  ShowStats();
  LogoObject->SetScale(kBoardLogoScale);
}

void AchievementsContent::Step() {
  if (Input::WasPressed(Key::Escape)) CloseAchievements();
  // Holds the list in place sideways, whatever a drag has done since the last frame.
  ContentScroll->SetHorizontalPosition(0);
}

void AchievementsContent::Reset() {
  VokGame::instance->StartConfetti();
  Background::instance->ShowEndBackground();
  LoadingObject->SetActive(true);
  RemoveRows();
  ContentScroll->ScrollToTop();
}

void AchievementsContent::RemoveRows() {
  spawnY = kFirstRowY;
  for (const Ref<Node>& row : std::exchange(CreatedRows, {})) row->Destroy();
}

void AchievementsContent::LoadAchievements() {
  RemoveRows();
  completed_ = 0;
  for (const auto& [index, mine] : Connection::MyAccount->Achievements) {
    const Achievement& goal = Props::Achievements.at(mine.Index);
    if (mine.Progress >= goal.ProgressMax) ++completed_;
    // `at` throws if `AchievementSprites` has no picture for the number, so that list must cover
    // the numbers an account can hold.
    CreateAchievementRow(mine.Index, AchievementSprites.at(mine.Index), goal.Caption, goal.Description, mine.Progress,
                         goal.ProgressMax, goal.PlayersUnlocked, mine.RewardClaimed, goal.Reward);
  }
  LoadingObject->SetActive(false);
  ShowStats();
}

void AchievementsContent::ShowStats() {
  StatsRow->SetText(Translator::Get("ACH_STATS_ROW", completed_, Props::Achievements.size()));
  kit::SetCaption(*CaptionText, Tr("TITLE_ACHIEVEMENTS"));
}

void AchievementsContent::CreateAchievementRow(int number, const Sprite& picture, const std::string& caption,
                                               const std::string& description, int progress, int progressmax,
                                               int playersunlocked, bool claimed, int reward) {
  auto& row = AchievementTemplate.Instantiate<AchievementRow>(*ContentTransform);
  CreatedRows.emplace_back(row.GetNode());
  row.GetNode().SetAnchoredPosition({0, spawnY});
  spawnY -= kRowPitch;
  // After the first row `spawnY` is -589.15, so the height is 589.15 - 81.52 = 507.63. That row's
  // lower edge lies at 456.58, which leaves about 51 below it.
  FixHeight(*ContentTransform, -spawnY - kRowPitch / 3);

  row.Icon->SetSprite(picture);
  row.Icon->SetNativeSize();
  row.Caption->SetText(caption);
  row.Description->SetText(description);
  row.UnlockedBy->SetText(playersunlocked == kNobody ? Translator::Get("ACH_NOBODY_UNLOCKED_YET")
                                                     : Translator::Get("ACH_UNLOCKED_BY", playersunlocked));

  const bool completed = progress >= progressmax;
  if (completed) {
    ShowCompleted(row);
  } else {
    ShowLocked(row, progress, progressmax);
  }

  // The button stays just for a finished achievement whose reward is still unclaimed.
  if (!completed || claimed) return row.ClaimButton->GetNode().Destroy();
  // The server's reply removes the button by this name.
  row.ClaimButton->GetNode().SetName(fmt::format("AchClaimBtn_{}", number));
  row.ClaimCaption->SetText(Translator::Get("BTN_ACH_CLAIM_REWARD"));
  row.RewardText->SetText(std::to_string(reward));
  row.ClaimButton->OnClick.Add(Bind(*this, &AchievementsContent::Claim, number));
}

void AchievementsContent::Claim(int number) {
  Connection::Send("AchClaim", number);
  SoundSystem::Play(RedeemSound);
}

void AchievementsContent::CloseAchievements() {
  VokGame& game = *VokGame::instance;
  LeaveBoard(GetNode(), *game.mainMenu);
  game.mainBar->PaintAndShow();
  Connection::ScreenChanged("Menu");
  game.mainMenu->SaveMenuContentId(MainMenu::kMainScreen);
}

}  // namespace kib
