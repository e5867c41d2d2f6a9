/*
 * Builds the friend request popup as a template registered under "GotAFriendMessage". The
 * component goes onto the root first, because the elements store their labels, pictures and nodes
 * in its fields through Into, and their clicks are bound to its methods. Only the caption and the
 * two answers get a text here; the message and the ignore-all button start blank.
 */
#include "social/gotafriend_message.hpp"
#include "social/level_bar.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

void BuildFriendRequest(Node& root) {
  auto& popup = root.Add<GotafriendMessage>();
  // Becomes a child of the avatar below, so it sits at the avatar's bottom right corner rather
  // than the window's, and moves with it.
  const kit::Element flag = kit::Image().Named("Flag").Size(80).At(Anchor::BottomRight, {24, -12});
  const kit::Element answers = kit::Row({
      kit::MainButton(Tr("PROF_ADD_FRIEND"))
          .Grow()
          .Into(popup.YesText)
          .ClickSound()
          .OnClick(Bind(popup, &GotafriendMessage::AddClicked)),
      kit::QuietButton(Tr("BTN_NO"))
          .Grow()
          .Into(popup.NoText)
          .ClickSound()
          .OnClick(Bind(popup, &GotafriendMessage::NoClicked)),
  });
  kit::StillWindow(root, {.width = 840},
                   kit::Column({
                                   kit::Title(Tr("GOTADDED_CAPTION")).Centered().Into(popup.CaptionText),
                                   kit::Avatar(180).Into(popup.AvatarSprite).Children({flag.Into(popup.FlagSprite)}),
                                   LevelBar(GotafriendMessage::kLevelBarSize, popup.ProgressFill, popup.ProgressText),
                                   kit::Text().Centered().TextColor(Palette::SoftText).Into(popup.MessageText),
                                   answers.Gap(Metrics::WideGap),
                                   kit::SmallButton({}, kit::Tone::Quiet)
                                       .Named("IgnoreAll")
                                       .Into(popup.IgnoreAllButton)
                                       .Into(popup.IgnoreAllText)
                                       .ClickSound()
                                       .OnClick(Bind(popup, &GotafriendMessage::IgnoreAllClicked)),
                               })
                       .Gap(Metrics::WideGap));
  // The popup starts invisible and stays so until its alpha is raised.
  root.Get<Fade>().Alpha = 0;
}

const RegisteredTemplate kTemplate("GotAFriendMessage", BuildFriendRequest);

}  // namespace
}  // namespace kib
