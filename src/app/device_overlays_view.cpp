/*
 * Builds the node trees that the overlays' steps add and later destroy. The buttons here do not
 * remove a tree themselves: they tell the platform to cancel, finish or close, and the steps
 * notice the change. State thus flows one way, from the platform to the nodes.
 */
#include "app/device_overlays.hpp"
#include "menu/start/emblem.hpp"
#include "platform/platform.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr int kStars = 5;

TouchKeyboard& Keyboard() { return Platform::Current().keyboard; }

// The prompt's node is left to FollowReview, which destroys it once IsShowing turns false.
void CloseReview() { Platform::Current().review->Close(); }

}  // namespace

Node& DeviceOverlays::AddKeyboard(const KeyboardEntry& entry) {
  Ref<TextInput> field;
  const kit::Element bar =
      kit::Row({
                   kit::Field(Tr("KEYBOARD_PLACEHOLDER"), {.multiLine = entry.multiLine})
                       .Height(entry.multiLine ? 240 : Metrics::ButtonHeight)
                       .Into(field),
                   kit::QuietButton(Tr("BTN_CANCEL")).OnClick([] { Keyboard().Cancel(); }),
                   kit::MainButton(Tr("KEYBOARD_DONE"), "check").OnClick([] { Keyboard().Done(); }),
               })
          .AlignY(Align::End);
  Node& root =
      kit::Add(GetNode(), kit::Dimmer()
                              .Named("Keyboard")
                              .Children({
                                  kit::Panel({bar}).Pad(32).Width(1700).At(Anchor::Bottom, {0, Metrics::ScreenMargin}),
                              }));
  // The text goes in before the handler below is added, so filling the field cannot be taken for
  // the player's typing.
  field->SetText(entry.text);
  field->OnChanged.Add([](const std::string& text) {
    // Looks the entry up anew at each change instead of capturing it, because it may be gone by
    // then; the text is then dropped.
    if (const auto visible = Keyboard().Visible()) visible->text = text;
  });
  field->OnSubmit.Add([](const std::string&) { Keyboard().Done(); });
  field->Focus();
  return root;
}

Node& DeviceOverlays::AddAdvert() {
  // Showing is not checked for null here, so an advert must be up: FollowAdvert calls this after
  // it has found one.
  const bool rewarded = Platform::Current().adverts->Showing()->kind == AdvertKind::Rewarded;
  const Insets margin = Insets::All(Metrics::ScreenMargin);
  // The progress bar is tied to advertProgress_, which FollowAdvert fills as soon as this returns,
  // so the bar has to be part of this tree.
  return kit::Add(
      GetNode(),
      kit::Box({
                   kit::Backdrop(Palette::Alert),
                   ConnectingScreen(kit::Title(Tr("ADVERT_SLOGAN"))),
                   kit::Badge(Tr("ADVERT_LABEL"), Palette::Quiet).At(Anchor::TopLeft, {margin.left, -margin.top}),
                   kit::RoundButton("close")
                       .Named("CloseAdvert")
                       .At(Anchor::TopRight, {-margin.right, -margin.top})
                       .OnClick([] { Platform::Current().adverts->Close(); }),
                   kit::Column({
                                   kit::Hint(Tr(rewarded ? "ADVERT_WATCH_TO_END" : "ADVERT_BACK_SOON")).Centered(),
                                   kit::ProgressBar(advertProgress_, 0, Palette::Main),
                               })
                       .Width(900)
                       .At(Anchor::Bottom, {0, 96}),
               })
          .Fill()
          .Named("Advert"));
}

Node& DeviceOverlays::AddReviewPrompt() {
  // One icon is copied five times with the same handler, so a click on the first star closes the
  // prompt just as the fifth does.
  const kit::Elements stars(kStars, kit::Icon("star", 112).Tint(Palette::Gold).Named("Star").OnClick(CloseReview));
  Node& root = GetNode().AddChild("ReviewPrompt");
  kit::Window(root, {.width = 820, .closeButton = false},
              kit::Column({
                              kit::Title(Tr("REVIEW_PROMPT_TITLE")).Centered(),
                              kit::Text(Tr("REVIEW_PROMPT_TEXT")).Tint(Palette::Hint).Centered(),
                              kit::Row(stars).AlignX(Align::Center),
                              kit::QuietButton(Tr("REVIEW_PROMPT_LATER")).OnClick(CloseReview),
                          })
                  .Gap(Metrics::WideGap));
  return root;
}

}  // namespace kib
