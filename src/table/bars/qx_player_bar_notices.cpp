/*
 * Shows what pops up around a bar: the speech bubble with a chat line, a scrolling text or an
 * icon, and also reactions and shakes. Chat, SayCustom and IconNotification fill their piece and
 * hand it to OpenBubble, which finds a free place and starts ShowBubble. That routine waits for
 * `custommessageread`, which ScrollCustomText sets for a long text and the other two set at once.
 * Each kind of notice has one routine handle, so a new notice replaces the running one of its
 * kind.
 */
#include <array>

#include "base/random.hpp"
#include "base/text.hpp"
#include "engine/animation/pop_scale.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "services/player_text.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/shake.hpp"
#include "theme/metrics.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

constexpr std::array kBubbleColors{Color::Hex(0x4e7fff), Color::Hex(0xd84eff), Color::Hex(0xff4ea9),
                                   Color::Hex(0xff4e5b), Color::Hex(0xff9d4e), Color::Hex(0x4eff75)};
constexpr Color kGoodNews = Color::Hex(0x4effa7);
constexpr Color kBadNews = Color::Hex(0xff4e62);

/// From the middle of the bar to the near edge of the bubble.
constexpr float kBubbleDistance = 76;
constexpr float kBubblePadding = 28;
constexpr float kWidestChatLine = 560;
constexpr float kIconLift = 39;
constexpr float kBubbleSpeed = 7;
constexpr float kBubbleSeconds = 2;
constexpr int kReadChecks = 15;
constexpr float kReadCheckSeconds = 0.33f;

constexpr float kScrollSpeed = 150;
constexpr float kScrollStartSeconds = 1;
constexpr float kScrollRestSeconds = 2;

constexpr float kReactionDistance = 182;
constexpr float kBesideGap = 24;
constexpr float kReactionSmallScale = 0.5f;

Rect ScreenRoom() { return Rect::Around({}, Stage::CanvasSize()).Grown(-Metrics::SmallGap); }

/// How far something of this width has to move from the middle of the bar to be on screen, in the bar's units.
float ShiftOntoScreen(const Node& bar, float width) {
  // With the room ending at 900, a width of 600 and a scale of 0.5, the middle may go as far as
  // 750; a bar at 800 gets (750 - 800) / 0.5 = -100. Something wider than the room is centred on
  // the screen. The scale is 0 while the bar pops in, so it cannot be divided by.
  const float scale = bar.CanvasScale().x;
  if (scale <= 0) return 0;
  const float limit = std::max(0.0f, ScreenRoom().Max().x - width * scale / 2);
  const float x = bar.CanvasPosition().x;
  return (std::clamp(x, -limit, limit) - x) / scale;
}

/// The notices of the top and bottom rows reach over the bars at the sides, whose own notices have room.
void RaiseOverSideBars(Node& bar) {
  if (std::abs(bar.CanvasPosition().y) > Stage::CanvasSize().y / 3) bar.BringToFront();
}

void SetY(Node& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); }

/// Whether something of this size, at this place in the bar's units, would hide another seat's bar.
bool CoversAnotherBar(const QXPlayerBar& self, Vec2 centre, Vec2 size) {
  const Node& node = self.GetNode();
  const Vec2 scale = node.CanvasScale();
  // Place and size are in the bar's units, so both are scaled: 400 by 80 at a scale of 0.5 covers
  // 200 by 40 on the canvas.
  const Rect area = Rect::Around(node.CanvasPosition() + centre * scale, size * scale);
  for (const QXPlayerBar* bar : Stage::FindAll<QXPlayerBar>()) {
    const Node& other = bar->GetNode();
    if (bar != &self && other.IsActiveInScene() && other.CanvasBounds().Overlaps(area)) return true;
  }
  return false;
}

/// Up to the middle of the screen, which the bar in the other corner shares; in the bar's units.
float RoomBeside(const Node& bar) {
  const float scale = bar.CanvasScale().x;
  if (scale <= 0) return 0;
  // For a bar at -800 with a scale of 0.5 this is 1600 - 200 - 48 = 1352.
  return std::abs(bar.CanvasPosition().x) / scale - QXPlayerBar::kSize.x / 2 - 2 * kBesideGap;
}

/// A bar in a corner with another bar below it puts its notices beside itself, towards the middle of the table, where
/// they lie over the top hands for a moment. A notice too wide for that room stays below.
float BesideBar(const Node& bar, float width) {
  const float towardsMiddle = bar.CanvasPosition().x > 0 ? -1 : 1;
  // A notice 300 wide gets its middle at 200 + 24 + 150 = 374, to the right of a bar in the left
  // half and to the left of one in the right half.
  return towardsMiddle * (QXPlayerBar::kSize.x / 2 + kBesideGap + width / 2);
}

// Takes about a second whatever the rates are; they only shape the movement. The reaction needs
// its Fade before this starts, which AnimateReaction sees to.
Routine EaseReaction(Ref<Node> reaction, float scale, float alpha, float alphaRate) {
  constexpr float kScaleRate = 20;
  for (float elapsed = 0; elapsed < 1; elapsed += Time::Delta()) {
    reaction->SetScale(Approach(reaction->Scale().x, scale, kScaleRate));
    Fade& fade = reaction->Get<Fade>();
    fade.Alpha = Approach(fade.Alpha, alpha, alphaRate);
    co_await NextFrame();
  }
}

}  // namespace

void QXPlayerBar::Chat(const std::string& text) {
  if (!NotifyBubble) return;
  // There is nothing to scroll, so ShowBubble need not wait for a reader.
  custommessageread = true;
  ChatText->SetText(ToUpper(AsTyped(text)));
  // Rounded up with one to spare, so the label is not narrower than its text: 200.3 becomes 202.
  // Beyond 560 the width stays fixed.
  const float width = std::min(std::ceil(ChatText->MeasureWidth().value_or(0)) + 1, kWidestChatLine);
  FixWidth(ChatText->GetNode(), width);
  OpenBubble(ChatText->GetNode(), width, Random::Shared().Pick(kBubbleColors));
}

void QXPlayerBar::SayCustom(const std::string& message) {
  custommessageread = false;
  // Otherwise the text would start where the previous one had scrolled to.
  scrollsleep = actualscrollpos = 0;
  CustomText->SetText(ToUpper(AsTyped(message)));
  OpenBubble(*CustomTextMaskRect, kCustomTextMaskWidth, Random::Shared().Pick(kBubbleColors));
}

void QXPlayerBar::IconNotification(Color notifyColor, const Sprite& notifyIcon) {
  custommessageread = true;
  NotifyIcon->SetSprite(notifyIcon);
  // Has to follow SetSprite, since the size comes from the new picture.
  NotifyIcon->SetNativeSize();
  OpenBubble(NotifyIcon->GetNode(), notifyIcon.Size().x, notifyColor);
}

void QXPlayerBar::BombNotify() {
  Shake();
  IconNotification(Palette::Black, GameScene::instance->BombGM_BombSprite);
}

void QXPlayerBar::RevealStateChanged(bool revealEnabled) {
  IconNotification(revealEnabled ? kGoodNews : kBadNews, GameScene::instance->PBIcon_RevealCards);
}

void QXPlayerBar::SkipAnimation() { IconNotification(kBadNews, GameScene::instance->PBIcon_Skip); }

Vec2 QXPlayerBar::OffTheOtherBars(Vec2 place, Vec2 size) const {
  const Vec2 beside{BesideBar(GetNode(), size.x), 0};
  // Goes beside the bar only if that helps: when both places cover another bar, the first one is
  // kept.
  return CoversAnotherBar(*this, place, size) && !CoversAnotherBar(*this, beside, size) ? beside : place;
}

float QXPlayerBar::NoticeSide() const { return isUp || GetNode().CanvasPosition().y > 0 ? -1 : 1; }

// `side` is 1 or -1 for above or below, and 0 puts all the pieces level with the root, for a
// bubble beside the bar. With 1 the bubble spans 76 to 156 above the middle of the bar.
void QXPlayerBar::TurnBubble(float side) {
  BubbleRoot->SetLocalPosition({BubbleRoot->LocalPosition().x, side * kBubbleDistance});
  for (Node* piece : {&NotifyBubble->GetNode(), &ChatText->GetNode(), CustomTextMaskRect.Get()}) {
    SetY(*piece, side * kBubbleHeight / 2);
  }
  SetY(NotifyIcon->GetNode(), side * kIconLift);
}

void QXPlayerBar::OpenBubble(Node& content, float contentWidth, Color color) {
  // The three kinds of content share one bubble, so just the one being shown stays active. This
  // also stops Step from scrolling a text that is no longer shown.
  for (Node* each : {&ChatText->GetNode(), CustomTextMaskRect.Get(), &NotifyIcon->GetNode()}) {
    each->SetActive(each == &content);
  }
  const float side = NoticeSide();
  // Narrow content counts as 52, which makes the smallest bubble 108 wide; a chat line of 560
  // makes it 616.
  float width = std::max(contentWidth, kBubbleHeight - kBubblePadding) + 2 * kBubblePadding;
  const bool belowCovers =
      CoversAnotherBar(*this, {0, side * (kBubbleDistance + kBubbleHeight / 2)}, {width, kBubbleHeight});
  // Beside a corner bar, a chat line takes two lines rather than reach the other corner's bubble.
  if (const float room = RoomBeside(GetNode()); belowCovers && &content == &ChatText->GetNode() && width > room) {
    width = room;
    // The label shrinks along with the bubble: a room of 300 leaves 244 for the text.
    FixWidth(content, room - 2 * kBubblePadding);
  }
  FixWidth(NotifyBubble->GetNode(), width);
  NotifyBubble->SetColor(color);
  BubbleTail->SetColor(color);

  const Vec2 size{width, kBubbleHeight};
  const float beside = BesideBar(GetNode(), width);
  // Tested with the final width, which may have just been cut to the room.
  if (belowCovers && !CoversAnotherBar(*this, {beside, 0}, size)) {
    TurnBubble(0);
    BubbleRoot->SetLocalPosition({beside, 0});
    // On the bubble's edge that faces the bar: the left one when the bubble lies to the right.
    BubbleTail->GetNode().SetAnchoredPosition({beside > 0 ? -width / 2 : width / 2, 0});
  } else {
    const float shift = ShiftOntoScreen(GetNode(), width);
    TurnBubble(side);
    // TurnBubble has just set the height, so only x changes here.
    BubbleRoot->SetLocalPosition({shift, BubbleRoot->LocalPosition().y});
    // Undoes the shift, so the tail still points at the bar: a bubble moved by -100 has its tail
    // at 100.
    BubbleTail->GetNode().SetAnchoredPosition({-shift, 0});
  }
  BubbleRoot->SetActive(true);
  RaiseOverSideBars(GetNode());
  // Stops the routine of an earlier bubble, which would otherwise close this one too soon.
  RestartRoutine(alertThread, ShowBubble());
}

Routine QXPlayerBar::ShowBubble() {
  co_await ScaleSteadily(BubbleRoot, 0, 1, kBubbleSpeed);
  co_await Seconds(kBubbleSeconds);
  // An unread text gets at most 15 checks, about 5 seconds, on top of the first 2; then the bubble
  // closes anyway.
  for (int check = 0; check < kReadChecks && !custommessageread; ++check) co_await Seconds(kReadCheckSeconds);
  co_await ScaleSteadily(BubbleRoot, 1, 0, kBubbleSpeed);
  BubbleRoot->SetActive(false);
}

void QXPlayerBar::ScrollCustomText() {
  // How far the text sticks out of the mask. At 300 it rests for a second, scrolls for two at 150
  // a second, and counts as read a second later, because `scrollsleep` goes on from 1 at the end
  // rather than from 0. A negative value means that the text fits: it is at its end at once and
  // read after two seconds.
  scrollsize = magicnumber + std::max(0.0f, CustomTextRect->Size().x) - kCustomTextMaskWidth;
  if (scrollsize == 0) {
    scrollsleep = actualscrollpos = 0;
    custommessageread = true;
  } else {
    const bool atEnd = actualscrollpos >= scrollsize;
    if (atEnd || scrollsleep < kScrollStartSeconds) {
      scrollsleep += Time::Delta();
    } else {
      actualscrollpos += kScrollSpeed * Time::Delta();
    }
    custommessageread = atEnd && scrollsleep > kScrollRestSeconds;
  }
  CustomTextRect->SetAnchoredPosition({-actualscrollpos, CustomTextRect->AnchoredPosition().y});
}

void QXPlayerBar::ShowReaction(int index) {
  const GameScene& scene = *GameScene::instance;
  if (index < 0 || index >= std::ssize(scene.BarReactionSprites)) return;
  // The old reaction's routine still refers to this node, and RestartRoutine below stops it before
  // it can run again.
  if (ReactionObject) ReactionObject->Destroy();
  LastReactionTime = Moment::Now();

  ReactionObject = scene.BarReactionIcon.Instantiate(GetNode());
  // The template has to carry its picture on the first child.
  Picture& image = ReactionObject->Child(0).Get<Picture>();
  image.SetSprite(scene.BarReactionSprites[index]);
  image.SetNativeSize();
  // Needs the native size set above, since the size decides whether the reaction would cover
  // another bar.
  ReactionObject->SetLocalPosition(OffTheOtherBars({0, NoticeSide() * kReactionDistance}, image.GetNode().Size()));
  RaiseOverSideBars(GetNode());
  RestartRoutine(ReactionThread, AnimateReaction(ReactionObject));
}

// Grows and fades in for a second, stays for 1.5 and fades out for another, about 3.5 seconds in
// all, and then removes its node.
Routine QXPlayerBar::AnimateReaction(Ref<Node> reaction) {
  reaction->SetScale(kReactionSmallScale);
  reaction->GetOrAdd<Fade>().Alpha = 0;
  co_await EaseReaction(reaction, 1, 1, 4);
  co_await Seconds(1.5);
  co_await EaseReaction(reaction, kReactionSmallScale, 0, 10);
  reaction->Destroy();
}

void QXPlayerBar::Shake() {
  // During a shake the bar is off its place; saving that position would make the bar drift a
  // little with each interrupted shake.
  if (!shakeThread.IsRunning()) beforeShakePosition = GetNode().LocalPosition();
  RestartRoutine(shakeThread, ShakeSideways(GetNode(), [this] { return beforeShakePosition; }));
}

}  // namespace kib
