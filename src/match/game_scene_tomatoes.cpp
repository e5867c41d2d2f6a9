/*
 * Turns the server's tomato messages into a throw between two player bars, and shows or hides the
 * player's own tomato button. A throw message is read in full and checked, then handed to a
 * routine that creates the hand, starts its throw and eases it to its final size and opacity. The
 * button stands in front of the player's own bar and pictures the chosen thrower skin.
 */
#include "engine/scene/layering.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_scene.hpp"
#include "net/exception_reporter.hpp"
#include "platform/platform.hpp"
#include "services/resource_cache.hpp"
#include "table/bars/hand_thrower.hpp"
#include "table/bars/qx_player_bar.hpp"

namespace kib {
namespace {

constexpr float kThrowerOffset = 1.5f;
constexpr float kButtonOffset = 1.3f;
constexpr float kButtonScale = 0.5f;
constexpr float kThrowerScale = 0.5f;
constexpr float kSettleRate = 3;
constexpr float kSettleSeconds = 2;

}  // namespace

void GameScene::OnThrowTomato(RJMMessage& message) {
  const SeatPtr thrower = SeatAt(message.GetAnotherInt());
  const SeatPtr target = SeatAt(message.GetAnotherInt());
  const int skin = message.GetAnotherInt();
  const bool ignored = message.GetAnotherBool();
  const int accountId = message.GetAnotherInt();
  // Checked only after all five fields have been taken off the message. Both bars are needed,
  // because the start and the end of the flight are measured from them.
  if (ignored || IsSilenced(accountId) || !thrower || !target || !thrower->Bar || !target->Bar) return;

  target->Bar->OnThrowerSplashFromPlayer(thrower->PlayerID);
  ThrowTomato(thrower->Bar->GetForwardPosition(kThrowerOffset), target->Bar->Avatar->GetNode().WorldPosition(),
              thrower->Bar->isUp, skin);
  OnPlayerThrewTomato(thrower, target);
}

void GameScene::ThrowTomato(Vec2 fromPosition, Vec2 toPosition, bool upsideDown, int skin, Action onFinish,
                            Ref<Node> keepLockingObject) {
  StartRoutine(ThrowTomato_(fromPosition, toPosition, upsideDown, skin, std::move(onFinish), keepLockingObject));
}

// The parameters are taken by value since the routine outlives the call; references to the
// caller's variables would dangle after the first wait.
Routine GameScene::ThrowTomato_(Vec2 fromPosition, Vec2 toPosition, bool upsideDown, int skin, Action onFinish,
                                Ref<Node> keepLockingObject) {
  // Declared outside the lambda because the settling below needs it. As long as it is null, the
  // loop is skipped and the routine ends.
  Ref<Node> hand;
  ExceptionReporter::Guarded("ThrowTomato_", [&] {
    hand = ResourceCache::Create("TomatoThrower", *EffectsTransform);
    auto& thrower = hand->Get<HandThrower>();
    thrower.OnThrowFinished = onFinish;
    thrower.IsUp = upsideDown;
    thrower.LockingObject = keepLockingObject;
    // The hand is put in its place before it is turned, as the direction to the target depends on
    // where it stands.
    hand->SetWorldPosition(fromPosition);
    thrower.FacePosition(toPosition);
    thrower.Throw(skin);
  });

  // The reference is tested again each frame, for the hand may be destroyed while it is still
  // settling.
  for (float elapsed = 0; hand && elapsed < kSettleSeconds; elapsed += Time::Delta()) {
    hand->SetScale(Approach(hand->Scale(), Vec2{kThrowerScale, kThrowerScale}, kSettleRate));
    float& alpha = hand->GetOrAdd<Fade>().Alpha;
    alpha = Approach(alpha, 1.0f, kSettleRate);
    co_await NextFrame();
  }
  if (!hand) co_return;
  hand->SetScale(kThrowerScale);
  // Get is enough here: a hand that reaches this line has been through the loop at least once, and
  // the loop adds the Fade.
  hand->Get<Fade>().Alpha = 1;
}

void GameScene::OnTomatoGiven(RJMMessage&) { ShowTomatoButton(); }

void GameScene::OnTomatoTaken(RJMMessage& message) { TomatoButton->SetActive(message.GetAnotherInt() > 0); }

void GameScene::ShowTomatoButton() {
  ExceptionReporter::Guarded("ShowTomatoButton", [&] {
    const Ref<QXPlayerBar> bar = BarAt(Connection::MySessionSlot);
    // Without an own bar there is no place to put the button, so it stays as it was.
    if (!bar) return;
    TomatoButton->SetScale(kButtonScale);
    TomatoButton->SetActive(true);
    TomatoButton->SetWorldPosition(bar->GetForwardPosition(kButtonOffset));

    auto& picture = TomatoButton->Child(0).Get<Picture>();
    const int skin = Connection::MyAccount ? Connection::MyAccount->GetProperty("StoreSelected_Throwers", 0) : 0;
    // The skin number is an index into ThrowerSprites. One outside the list, such as -1, leaves
    // the previous picture.
    if (skin >= 0 && skin < std::ssize(ThrowerSprites)) {
      picture.SetSprite(ThrowerSprites[skin]);
      picture.SetNativeSize();
    }
    // The picture is the only part of the button that catches the pointer, so this makes the whole
    // button stop reacting.
    if (Settings().GetInt("DidYouKnow_Tomato") == 1) picture.TakesHits = false;
  });
}

}  // namespace kib
