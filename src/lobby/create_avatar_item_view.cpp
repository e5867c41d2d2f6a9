/*
 * Builds the look of a player slot and supplies the art that the lobby screen puts into slots.
 * PlayerSlot adds the component, sets its index and mode, and then applies SlotLook, whose Into
 * calls fill the component's references. Only then can FillInfo(nullptr) put the slot into its
 * empty state. AssignSlotArt gives the screen its button icons and the template of the waving
 * hand.
 */
#include "lobby/create_avatar_item.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/lobby_views.hpp"
#include "lobby/waving_hand.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

using namespace kit;

constexpr float kAvatarSize = 156;
constexpr float kNameHeight = 44;
constexpr float kTeamButtonHeight = 52;
constexpr float kBubbleHeight = 56;
constexpr float kHandScale = 1.5f;

// The shapes are drawn in a box of 56 by 76 but rendered at twice that. At kHandScale the hand
// covers 84 by 114, still less than the 112 by 152 rendered. Palm and sleeve share the box, so
// they line up when laid over each other.
Sprite HandPart(const std::string& shapes) {
  return Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="112" height="152" viewBox="0 0 56 76">)" +
                         shapes + "</svg>");
}

void BuildHand(Node& root) {
  // Static, so the drawings are made once and shared by all hands.
  static const Sprite palm = HandPart(
      R"(<g stroke="#999" stroke-width="1.4" fill="#fff"><path d="M19 56C15 51 9 42 4 34C1 28 8 25 11 30L16 36L13 12)"
      R"(C12 6 20 5 21 11L23 25L23 6C23 0 31 0 31 6L31 25L34 9C35 3 43 4 42 10L39 28L44 17C47 12 53 15 51 20L45 40)"
      R"(C44 47 42 52 39 56Z" stroke-linejoin="round"/></g>)");
  static const Sprite sleeve =
      HandPart(R"(<path d="M16 58H42L44 76H14Z" fill="#d0d0d0"/><rect x="14" y="52" width="30" height="9" rx="4" )"
               R"(fill="#fff"/>)");
  auto& hand = root.Add<WavingHand>();
  const Element arm = Box({Image(palm).Fill().Into(hand.HandImage), Image(sleeve).Fill().Into(hand.TshirtImage)});
  // With the pivot at the bottom, a turn of HandTransform swings the hand about the wrist end.
  Apply(root, Box({arm.Size(56, 76).Pivot(Anchor::Bottom).Into(hand.HandTransform)}).Scaled(kHandScale));
}

/// Cuts off the hand where it sinks.
Element Portrait(CreateAvatarItem& slot) {
  // The seat is 2 smaller than the avatar, so that no rim of it shows around a picture.
  const Element seat = Overlay({Icon("person", 88).Tint(Palette::Quiet)}).Background(Palette::Well, kFullyRound);
  const Element disconnected = Icon("wifi_off", 56).Tint(Palette::Alert).At(Anchor::BottomLeft, {4, 0});
  return Box({
                 seat.Size(kAvatarSize - 2),
                 Avatar(kAvatarSize).Faded().Into(slot.AvatarContainer),
                 disconnected.Into(slot.DisconnectedImage),
             })
      .Named("Portrait")
      .Height(kAvatarSize)
      .Clipped();
}

Element TeamPanel(CreateAvatarItem& slot) {
  const Element stripe = Shape(Palette::White, kFullyRound).Dock(Anchor::Bottom, 6, {24, 0, 24, -13});
  // One button fills two references: its label, which the lobby screen translates anew, and its
  // whole node, which ToggleSwitchTeamPanel shows and hides.
  return SmallButton(Tr("BTN_SWITCHTEAM"))
      .Named("Team")
      .FontSize(TypeScale::Hint)
      .OneLine()
      .TextColor(Palette::Night)
      .Pad(Metrics::SmallGap, 0)
      .Into(slot.SwitchTeamButton)
      .Height(kTeamButtonHeight)
      .Children({stripe.Into(slot.TeamStripe)})
      .OnClick(Bind(slot, &CreateAvatarItem::SwitchTeamClicked))
      .Into(slot.SwitchTeamPanel);
}

/// The slot's menu button stays in front of its right end.
Element SpeechBubble(CreateAvatarItem& slot) {
  // The wide right padding equals the menu button's size and keeps the message clear of it. The
  // white is a placeholder, as SayMessage sets the colour each time.
  const Element bubble = Overlay({Heading().Centered().OneLine().Verbatim().TextColor(Palette::Night)})
                             .Background(Palette::White, kFullyRound)
                             .Pad({.left = Metrics::Gap, .right = Metrics::Target})
                             .Size(kPlayerSlotSize.x - Metrics::Gap, kBubbleHeight);
  // The bubble needs this box of its own: the slot switches MessageContent's parent on and off,
  // and the clipping hides the bubble while it is away.
  return Box({bubble.Into(slot.MessageContent)}).Dock(Anchor::Top, kBubbleHeight + Metrics::Gap).Clipped();
}

Element SlotLook(CreateAvatarItem& slot) {
  // Read once while building, so IsMatchmakingBlock must be set before this runs.
  const Caption vacant = Tr(slot.IsMatchmakingBlock ? "MM_SEARCHING_SEAT" : "CLC_FREE_SEAT");
  // The icon is looked up by the names of the button's inner nodes. The lobby screen later swaps
  // its sprite.
  const Element menuButton =
      RoundButton("more_vert", Tone::Quiet, Metrics::Target)
          .Named("Menu")
          .OnClick(Bind(slot, &CreateAvatarItem::KickClicked))
          .With([&slot](Node& node) { slot.KickButtonImage = node.Child("Face").Child("Icon").Get<Picture>(); });
  // The nickname and the vacant caption have the same height and take turns, so the slot's
  // contents keep their places when a player comes or goes.
  return Column({
                    Portrait(slot),
                    Heading().Centered().OneLine().Capitals(false).Height(kNameHeight).Into(slot.NickCaption),
                    Hint(vacant).Centered().OneLine().Height(kNameHeight).Into(slot.VacantCaption),
                    TeamPanel(slot),
                    Emoji("👑", 64).At(Anchor::TopLeft, {14, -8}).Turned(14).Into(slot.Crown),
                    SpeechBubble(slot),
                    menuButton.At(Anchor::TopRight, {-6, -6}).Into(slot.KickButton),
                })
      .Background(Palette::Row, Metrics::ControlRadius)
      .Pad(Metrics::Gap, Metrics::SmallGap)
      .Gap(2)
      .AlignY(Align::Center)
      .Size(kPlayerSlotSize.x, kPlayerSlotSize.y);
}

}  // namespace

Element PlayerSlot(int index, bool matchmaking) {
  // The index and mode are captured by value, as the function may run after PlayerSlot has
  // returned.
  return Element().Named("Slot" + std::to_string(index)).With([=](Node& node) {
    auto& slot = node.Add<CreateAvatarItem>();
    slot.PlayerID = index;
    slot.IsMatchmakingBlock = matchmaking;
    Apply(node, SlotLook(slot));
    // Hides the crown, the kick button, the team panel and the bubble, which are all built
    // visible.
    slot.FillInfo(nullptr);
  });
}

void AssignSlotArt(CreateLobbyContent& screen) {
  // The order matters: ReloadPlayers takes the first icon for the player's own slot and the second
  // for the others.
  screen.KickButtonSprites = {Sprite::Icon("chat"), Sprite::Icon("more_vert")};
  screen.WaveHandPrefab = Template("WavingHand", BuildHand);
  screen.waveoffset = {72, 2};
}

}  // namespace kib
