/*
 * Builds the "QXProfile" window and connects its controls to the profile's methods. Identity,
 * Likes, Record and Footer describe parts of the layout and, through Into, tie the resulting nodes
 * to the profile's fields; BuildProfile puts these parts together. Parts that depend on the player
 * or on a running upload start hidden, to be shown by the profile's own methods. The end of the
 * show animation triggers the last steps.
 */
#include "catalogue/achievement.hpp"
#include "social/level_bar.hpp"
#include "social/qx_player_profile.hpp"
#include "social/qx_profile_achievement.hpp"
#include "theme/kit.hpp"
#include "widgets/tooltip_shower.hpp"
#include "widgets/wavy_sprite.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

using Profile = QXPlayerProfile;

// Both the side of a tile and the height of the strip that holds the tiles, so the two stay in
// step.
constexpr float kIconTile = 114;
/// Keeps the name clear of the likes and the close button.
constexpr float kCornerWidth = 264;

// Makes one tile for the achievement strip. Its QXProfileAchievement is added without data, so
// whoever creates a tile has to set AchievementInfo and AchievementSprite before a click can
// explain anything.
void BuildAchievementIcon(Node& root) {
  kit::Apply(root, kit::Shape(Palette::Row, Metrics::ControlRadius)
                       .Size(kIconTile)
                       .At(Anchor::Left)
                       .Children({kit::Image().Size(76)})
                       .OnStillClick(Bind(root.Add<QXProfileAchievement>(), &QXProfileAchievement::Explain)));
}

kit::Element Identity(Profile& profile) {
  const kit::Element edit = kit::RoundButton("edit", kit::Tone::Selected, Metrics::Target)
                                .Named("EditAvatar")
                                .At(Anchor::BottomRight, {Metrics::SmallGap, -Metrics::SmallGap})
                                .Into(profile.EditAvatarButton)
                                .OnClick(Bind(profile, &Profile::EditAvatarClicked));
  // Lies over the avatar and stays hidden until UploadImageCallback reports "uploading".
  const kit::Element uploading = kit::Icon("autorenew", 120).Into(profile.EditAvatarCircle);
  // One node fills three fields, with its picture, its wave effect and its tooltip; each Into
  // takes the component that matches the field's type. The globe is only the picture it is built
  // with.
  const kit::Element flag = kit::Explained(kit::Emoji("🌍", 72))
                                .Named("Country")
                                .Attach<WavySprite>()
                                .Into(profile.CountryImage)
                                .Into(profile.CountryWavy)
                                .Into(profile.CountryTooltip);
  const kit::Element names = kit::Column({
      kit::Title().OneLine().Into(profile.NickName),
      kit::Row({flag.Hidden(), kit::Badge({}, Palette::Selected).Into(profile.CustomStatus).Hidden()}),
  });
  return kit::Row({
                      kit::Avatar(180).Into(profile.Avatar).Children({uploading.Hidden(), edit.Hidden()}),
                      names.Gap(0).Grow(),
                  })
      .Gap(Metrics::ScreenMargin)
      .Pad({.right = kCornerWidth});
}

// The counter has no field in the profile, so its name is what identifies it; renaming it would
// break a lookup by that name. The bubble hangs from its top right corner, so a longer number
// widens it to the left.
kit::Element Likes() {
  const kit::Element bubble = kit::Row({kit::Icon("favorite", 32), kit::Heading().Named("Counter").OneLine()})
                                  .Background(Palette::Alert, kFullyRound)
                                  .Gap(Metrics::SmallGap)
                                  .Pad(Metrics::SmallGap, 0)
                                  .AlignX(Align::Center);
  return kit::Box({bubble.At(Anchor::TopRight)}).Named("Likes").At(Anchor::TopRight, {-104, 24});
}

// The labels are taken by reference because Into has to fill the profile's own fields; with
// copies, those fields would stay empty. Record uses this once for wins and once for losses.
kit::Element Tally(Color color, Ref<Label>& count, Ref<Label>& caption) {
  return kit::Column({
                         kit::Heading().FontSize(TypeScale::Large).TextColor(color).Centered().OneLine().Into(count),
                         kit::Hint().Centered().OneLine().Into(caption),
                     })
      .Background(Palette::Row, Metrics::ControlRadius)
      .Gap(0)
      .Pad(Metrics::SmallGap)
      .AlignY(Align::Center)
      .Size(186, 104);
}

kit::Element Record(Profile& profile) {
  return kit::Row({
      LevelBar(Profile::kLevelBarSize, profile.ProgressFill, profile.LevelProgressText),
      kit::Spacer(),
      Tally(Palette::Good, profile.WinsCounterText, profile.WinsText),
      Tally(Palette::Alert, profile.LossesCounterText, profile.LossesText),
  });
}

kit::Element Footer(Profile& profile) {
  // Gives a button the click sound and binds it to a method of this profile. The fields and the
  // visibility are set on the result, button by button.
  const auto calling = [&profile](const kit::Element& button, void (Profile::*operation)()) {
    return button.ClickSound().OnClick(Bind(profile, operation));
  };
  // The friend buttons share one end of the row, and ShowFriendship turns on exactly one of them;
  // until then the row offers to add a friend. Buttons that are also switched on and off are tied
  // to two fields, the node and its label.
  return kit::Row({
                      kit::Hint().Width(400).Into(profile.DescriptionText),
                      kit::Spacer(),
                      // Kicking is offered among the options.
                      calling(kit::DangerButton(), &Profile::KickClicked).Into(profile.KickText).Hidden(),
                      calling(kit::QuietButton(), &Profile::OptionsButtonClicked)
                          .Into(profile.OptionsButton)
                          .Into(profile.OptionsButtonText),
                      calling(kit::MainButton(), &Profile::AddFriendClicked)
                          .Into(profile.AddFriendButton)
                          .Into(profile.AddFriendText),
                      calling(kit::DangerButton(), &Profile::UnfriendClicked)
                          .Into(profile.UnfriendButton)
                          .Into(profile.RemoveFriendText)
                          .Hidden(),
                  })
      .Grow();
}

void BuildProfile(Node& root) {
  // Comes first, as the helpers and the statements below all write into this component's fields.
  auto& profile = root.Add<Profile>();
  profile.AchievementTemplate = Template("Achievement", BuildAchievementIcon);
  // The position in the list is the achievement's number: entry 3 holds the icon of achievement 3,
  // so nothing may be skipped or sorted here.
  for (int index = 0; index < kAchievementCount; ++index) {
    profile.AchievementIcons.push_back(Sprite::Emoji(AchievementIcon(index)));
  }
  const kit::Element achievements = kit::Scroller(kit::Box(), Axis::Horizontal)
                                        .Height(kIconTile)
                                        .Into(profile.AchievementScroll)
                                        .ContentInto(profile.AchievementContent);
  // Into adds to this list rather than replacing it. It ends up with three entries, the level and
  // tally row, the achievements heading and the strip, which can then be hidden together while the
  // identity and the footer remain.
  auto& hiddenWhenPrivate = profile.PrivateProfileExclude;
  profile.Window = kit::Window(root, {.width = 1180, .height = 724, .closeOnDimmer = true},
                               kit::Column({
                                               Identity(profile),
                                               Record(profile).Into(hiddenWhenPrivate),
                                               kit::Heading().Into(profile.AchievementsText).Into(hiddenWhenPrivate),
                                               achievements.Into(hiddenWhenPrivate),
                                               Footer(profile),
                                           })
                                   .Gap(Metrics::Gap + 4));
  // Added to the window itself and not to the column, so the likes float in the corner without
  // taking up a row. It needs profile.Window, which the statement above fills.
  kit::Add(*profile.Window, Likes().Into(profile.LikeContent).Hidden());

  profile.AchievementScroll->SetEnabled(false);
  // Both calls wait until the window has finished appearing. ToggleEditAvatarButton gets true for
  // every profile and checks for itself whether the profile is the player's own.
  root.Get<Animator>()
      .Define(kit::kWindowShowClip)
      .OnEnd(Bind(profile, &Profile::ScrollTop))
      .OnEnd(Bind(profile, &Profile::ToggleEditAvatarButton, true));
}

// Constructed along with the program's other static objects, which registers the builder under
// this name without any direct call to BuildProfile.
const RegisteredTemplate kTemplate("QXProfile", BuildProfile);

}  // namespace
}  // namespace kib
