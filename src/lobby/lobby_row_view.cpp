#include "lobby/lobby_row.hpp"
#include "lobby/lobby_views.hpp"
#include "lobby/rule_captions.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

using namespace kit;

constexpr float kRim = 6;
constexpr float kButtonWidth = 200;
constexpr float kAvatarSize = 80;
constexpr float kMarkSize = 36;
constexpr float kTagSize = 52;
constexpr float kNamesHeight = 56;
/// A little above the size that the names line gives the other players.
constexpr float kFirstNameSize = 1.1f * TypeScale::Large;

/// Tells the row how much room its tags have left for the names.
class NamesRoom final : public Component {
 private:
  void Arrange() override {
    GetNode().FindAbove<LobbyRow>()->magicnumber = LobbyRow::kUsualNamesWidth - GetNode().Size().x;
  }
};

Element Portrait(LobbyRow& row) {
  const Element mark = Circle(Palette::Panel, kMarkSize);
  return Box({
                 kit::Avatar(kAvatarSize).Into(row.Avatar),
                 mark.At(Anchor::BottomRight, {10, -2})
                     .Children({Heading().FontSize(TypeScale::Hint).Centered().Fill().Into(row.PlayerCountText)}),
                 mark.At(Anchor::TopRight, {10, 2}).Children({Icon("lock", 24).Tint(Palette::Main)}).Into(row.LockMark),
             })
      .Size(kAvatarSize);
}

Element Names(LobbyRow& row) {
  const Element line = Text()
                           .FontSize(kFirstNameSize)
                           .Edit<Label>([](Label& label) { label.EditStyle().wrap = false; })
                           .Height(kNamesHeight)
                           .At(Anchor::Left)
                           .Into(row.PlayerNames)
                           .Into(row.PlayerNamesTransform);
  return Column({
                    Box({line}).Height(kNamesHeight).Clipped().Attach<NamesRoom>(),
                    Heading().FontSize(TypeScale::Small).OneLine().Hidden().Into(row.MiniCaption),
                })
      .Gap(0)
      .Grow();
}

Element Tags(LobbyRow& row) {
  Elements tags;
  for (int index = 0; index < std::ssize(LobbyRow::kModes); ++index) {
    const LobbyRow::Mode& mode = LobbyRow::kModes[index];
    const std::string_view emoji = mode.tag == &LobbyRow::Tag_Halloween ? "🎃" : CaptionOfRule(mode.property).Emoji;
    tags.push_back(Box({Circle(Palette::SoftText, kTagSize).Children({Emoji(emoji, 34)})})
                       .Named(mode.property)
                       .Size(kTagSize, Metrics::Target)
                       .ClickSound()
                       .OnClick([index] { LobbyRow::GameModeIconClicked(index); })
                       .Hidden()
                       .Into(row.*mode.tag));
  }
  return Row(tags).Gap(kRim);
}

Element Door(const char* key, Tone tone, std::string_view icon) {
  return SmallButton(Tr(key), tone, icon)
      .OneLine()
      .Size(kButtonWidth, kLobbyRowSize.y - 2 * kRim)
      .At(Anchor::Right, {-kRim, 0})
      .ClickSound();
}

}  // namespace

Element GlidingRow() {
  return Box()
      .Size(kLobbyRowSize.x, kLobbyRowSize.y)
      .At(Anchor::Top)
      .Pivot({0.5f + LobbyRow::kX / kLobbyRowSize.x, 0.5f})
      .With([](Node& node) { node.Add<LobbyRow>().itemRect = node; });
}

void BuildLobbyRow(Node& root) {
  auto& row = Apply(root, GlidingRow().Solid()).Get<LobbyRow>();
  AddAll(root, {
                   Shape(Palette::Row, Metrics::ControlRadius).Fill().Into(row.FrameImage),
                   Row({Portrait(row), Names(row), Tags(row)})
                       .Background(Palette::Cream, Metrics::ControlRadius - kRim)
                       .Pad(Metrics::Gap, 0)
                       .Gap(Metrics::WideGap)
                       .Fill({kRim, kRim, kButtonWidth + 2 * kRim, kRim})
                       .Into(row.ContentImage),
                   Door("BTN_JOIN", Tone::Selected, "login").Named("Join").Into(row.JoinButton),
                   Door("BTN_WATCH", Tone::Quiet, "visibility").Named("Watch").Hidden().Into(row.WatchButton),
               });
}

}  // namespace kib
