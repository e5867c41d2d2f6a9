/*
 * Shows one player's profile in a popup. Open is the way in: it creates the window, paints the
 * account, shows the window and then starts the flag download. Painting keeps a copy of the
 * account, which it alters for bots, and shrinks the window when there are no achievements or the
 * profile is private. While the window is open it holds a global sound effect on, which Close or
 * OnDestroyed has to switch off again.
 */
#include "social/qx_player_profile.hpp"

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/extensions.hpp"
#include "services/number_formatter.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"
#include "social/player_details.hpp"
#include "social/qx_profile_achievement.hpp"
#include "theme/window.hpp"
#include "widgets/tooltip_shower.hpp"
#include "widgets/wavy_sprite.hpp"

namespace kib {
namespace {

constexpr float kPrivateHeight = 383.35f;
constexpr float kHeightWithoutAchievements = 512.38f;
constexpr float kLeastFillWidth = 100;
constexpr float kFirstIconX = 5;
constexpr float kIconPitch = 130;
constexpr float kBubbleHeight = 66.43f;
/// By the length of the count's text; a longer one takes the first.
constexpr std::array kBubbleWidths{97.71f, 97.71f, 120.05f, 140.23f, 160.68f, 186.94f};
constexpr Vec2 kScaledUpLikesShift{0, -40};
constexpr float kUploadDegreesPerSecond = -200;

std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }

}  // namespace

// Paint has to come before DownloadFlag, which reads the country from the copy of the account that
// Paint stores.
QXPlayerProfile& QXPlayerProfile::Open(const VokAccount& account, bool myFriend) {
  auto& profile = ResourceCache::Create<QXPlayerProfile>("QXProfile", Stage::Get("Canvas"));
  profile.Paint(account, myFriend);
  profile.Show();
  profile.DownloadFlag();
  return profile;
}

void QXPlayerProfile::Start() {
  OptionsButtonText->SetText(Translator::Get("BTN_SEND_OPTIONS"));
  ShowRequestSent(false);
  RemoveFriendText->SetText(Bold(Translator::Get("PROF_DELETE_FRIEND")));
  KickText->SetText(Bold(Translator::Get("BTN_KICK")));
  // The counter text is formatted with an empty number to get just its word, and Trim removes the
  // space this leaves behind.
  WinsText->SetText(Trim(Translator::Get("COUNTER_WINS", "")));
  LossesText->SetText(Trim(Translator::Get("COUNTER_LOSSES", "")));
  // The request is sent only if the global statistics have not been loaded yet and an account is
  // signed in.
  if (Connection::GlobalStats.empty() && Connection::MyAccount) Connection::Send("AchLoad");
  if (Connection::instance) {
    Connection::instance->OnMessage.Add(*this,
                                        [this](const Connection::MessageArgs& args) { OnMessage(args.Message); });
  }
}

// Label and button change together: once a request is sent the button is locked, and a refusal
// reported to OnMessage unlocks it.
void QXPlayerProfile::ShowRequestSent(bool sent) {
  AddFriendText->SetText(Bold(Translator::Get(sent ? "PROF_REQUEST_SENT" : "PROF_ADD_FRIEND")));
  AddFriendButton->Get<Button>().SetInteractable(!sent);
}

void QXPlayerProfile::OnMessage(const RJMMessage& raised) {
  RJMMessage message = raised.Clone();
  // The refusal comes in a box of its own; the player may try again.
  if (message.GetAnotherString() == "SendFriendRequest" && !message.GetAnotherBool()) ShowRequestSent(false);
}

void QXPlayerProfile::Step() {
  if (!IsAvatarUploading) return;
  // At 200 degrees a second, a full turn takes 1.8 seconds whatever the frame rate.
  EditAvatarCircle->SetAngle(EditAvatarCircle->Angle() + kUploadDegreesPerSecond * Time::Delta());
}

bool QXPlayerProfile::IsMine() const {
  return Connection::MyAccount && Connection::MyAccount->PlayerID == MyAccount.PlayerID;
}

// A bot is known by its avatar alone, as stored in MyAccount, so the answer means something only
// after Paint has set that.
bool QXPlayerProfile::IsBot() const { return MyAccount.Avatar == kBotAvatar; }

void QXPlayerProfile::Paint(const VokAccount& account, bool myFriend) {
  // The copy has to be made first, since IsBot and IsMine below judge by it and not by the
  // parameter.
  MyAccount = account;
  if (const int likes = account.GetProperty("Likes", 0)) OpenLikeBubble(likes);
  NickName->SetText(ToUpper(Props::GetBadgedNickName(account)));
  // An account without a readable registration time is shown as created at this moment.
  const Moment created = RegistrationTime(account).value_or(Moment::Now());
  DescriptionText->SetText(fmt::format("{}: {}, {}: {}", Translator::Get("PROFILE_CREATED"),
                                       Bold(created.Format(kDateAnd24HourTime)), Translator::Get("PROFILE_LASTONLINE"),
                                       Bold(account.LastOnlineTime.Format(kDateAnd24HourTime))));
  WinsCounterText->SetText(std::to_string(account.Wins));
  LossesCounterText->SetText(std::to_string(account.Losses));

  // A blocked player gets the bot's picture, but only on screen: MyAccount keeps the real avatar,
  // so IsBot does not mistake them for a bot.
  if (Connection::MyAccount && Connection::MyAccount->IsPlayerBlocked(account.Id)) {
    PaintAvatar(*Avatar, kBotAvatar);
  } else {
    PaintAvatar(*Avatar, account.Avatar, account.GetProperty("CustomAvatar", ""));
  }
  // Clearing the copy has to happen before the two calls below, which read it; a bot thus shows no
  // achievements and the level for zero points.
  if (IsBot()) {
    MyAccount.SetProperty("XP", "0");
    for (auto& [index, achievement] : MyAccount.Achievements) achievement.Progress = 0;
  }
  PaintAchievements();
  PaintProgressBarFromPoints(MyAccount.XP());

  AddFriendButton->SetActive(!IsBot() && !myFriend && !IsMine());
  UnfriendButton->SetActive(!IsBot() && myFriend);
  OptionsButton->SetActive(!IsMine());
  if (const auto role = account.FindProperty("CustomRole")) PaintRole(*role);

  // This comes last because it overrides what was painted above, including the height that
  // PaintAchievements may have set.
  if (account.GetProperty("PrivateProfile", "0") != "1") return;
  for (const Ref<Node>& node : PrivateProfileExclude) node->SetActive(false);
  FixHeight(*Window, kPrivateHeight);
}

void QXPlayerProfile::PaintRole(const std::string& role) {
  const std::string key = "Role_" + role;
  CustomStatus->SetActive(true);
  // A role without a translation is shown by its raw name.
  Extensions::SetText(CustomStatus->Child(0), Translator::Texts.contains(key) ? Translator::Get(key) : role);
}

void QXPlayerProfile::OpenLikeBubble(int likes) {
  const std::string count = NumberFormatter::numberFormat(likes);
  Extensions::SetText(*Extensions::FindDeepChild(*LikeContent, "Counter"), count);
  // A text of three characters takes index 3, a width of 140.23. One of six or more lies beyond
  // the table and takes index 0, which is 97.71.
  FixSize(LikeContent->Child(0),
          {kBubbleWidths[count.size() < kBubbleWidths.size() ? count.size() : 0], kBubbleHeight});
  LikeContent->SetActive(true);
}

void QXPlayerProfile::PaintAchievements() {
  int completed = 0;
  float offset = kFirstIconX;
  // Walking the catalogue and not the account's own entries gives the icons a fixed order, and
  // leaves out progress for goals the catalogue does not have.
  for (const Achievement& goal : Props::Achievements) {
    const Achievement* reached = MyAccount.Achievements.Find(goal.Index);
    if (!reached || reached->Progress < goal.ProgressMax) continue;
    CreateAchievementPreview(goal.Index, offset);
    ++completed;
    offset += kIconPitch;
  }
  // The offset now lies one step past the last icon. Three completed goals sit at 5, 135 and 265,
  // which makes the content 395 wide.
  AchievementContent->SetSize({offset, AchievementContent->Size().y});
  AchievementsText->SetText(
      fmt::format("{} ({}/{}):", Translator::Get("TITLE_ACHIEVEMENTS"), completed, Props::Achievements.size()));
  // With nothing completed, the heading and the strip are hidden and the window shrinks to match.
  if (completed > 0) return;
  AchievementsText->SetActive(false);
  AchievementScroll->SetActive(false);
  FixHeight(*Window, kHeightWithoutAchievements);
}

void QXPlayerProfile::CreateAchievementPreview(int index, float offset) {
  auto& icon = AchievementTemplate.Instantiate<QXProfileAchievement>(*AchievementContent);
  // The goal's Index also serves as its position in the catalogue and in the list of icons, so
  // both must stay in the order of those numbers.
  icon.AchievementInfo = Props::Achievements.at(index);
  icon.AchievementSprite = AchievementIcons.at(index);
  icon.GetNode().SetAnchoredPosition({offset, 0});
  icon.GetNode().Child(0).Get<Picture>().SetSprite(icon.AchievementSprite);
}

void QXPlayerProfile::PaintProgressBarFromPoints(int points) {
  LevelProgress(points).Paint(*LevelProgressText, *ProgressFill, kLevelBarSize, kLeastFillWidth);
}

void QXPlayerProfile::Show() {
  SoundSystem::BehindTheCourtainEffect = true;
  Popup::Show();
  if (kit::IsScaleUpEnabled()) LikeContent->SetAnchoredPosition(LikeContent->AnchoredPosition() + kScaledUpLikesShift);
}

void QXPlayerProfile::Close() {
  SoundSystem::BehindTheCourtainEffect = false;
  Popup::Close();
}

// After a normal Close this does nothing, because the effect is already off and another profile
// opened since then may have switched it on again.
void QXPlayerProfile::OnDestroyed() {
  // A change of scene takes the window without closing it.
  if (!isClosing) SoundSystem::BehindTheCourtainEffect = false;
}

// This only enables the strip of achievements; no scroll position is set here.
void QXPlayerProfile::ScrollTop() { AchievementScroll->SetEnabled(true); }

void QXPlayerProfile::DownloadFlag() {
  if (IsBot()) return;
  const std::string country = MyAccount.GetProperty("Country", kUnknownCountry);
  CountryTooltip->Caption = MyAccount.GetProperty("CountryCode", kUnknownCountry);
  CountryTooltip->Description = country;
  CountryImage->SetActive(true);
  // The tooltip is ready at once, but the image stays transparent until the request has ended.
  CountryImage->SetAlpha(0);
  StartRoutine(FetchFlag(country, [this](const Sprite& flag) {
    FlagTexture = flag;
    // If the download fails, the image keeps the sprite it was built with and is still made
    // visible below.
    if (FlagTexture) {
      CountryImage->SetSprite(FlagTexture);
      CountryWavy->texture = FlagTexture;
    }
    CountryImage->SetAlpha(1);
  }));
}

}  // namespace kib
