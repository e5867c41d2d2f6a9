/*
 * Checks three effects around the player bars: the throwing hand, the arc that spreads its entries
 * and the call button that appears under the pointer. The throw tests get a thrower from Aim,
 * start it and run frames until the finish callback has counted an arrival or the thrower has
 * deleted itself. The other tests build their nodes by hand on the main canvas and compare
 * positions, scale and alpha after some frames.
 */
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "services/resource_cache.hpp"
#include "table/bars/hand_thrower.hpp"
#include "table/bars/qx_players_holder.hpp"
#include "table/bars/vok_button.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

class BarEffects : public ClientTest {
 protected:
  BarEffects() { StartServices(*this); }

  // Returns a Ref, which turns empty when the thrower is destroyed; the tests use that to see the
  // clean-up. The callback captures the fixture, so arrivals counts for whichever thrower is in
  // flight.
  Ref<HandThrower> Aim(Vec2 from, Vec2 to, bool isUp) {
    auto& thrower = ResourceCache::Create<HandThrower>("TomatoThrower", MainCanvas());
    thrower.IsUp = isUp;
    thrower.OnThrowFinished = [this] { ++arrivals; };
    thrower.GetNode().SetWorldPosition(from);
    thrower.GetNode().SetScale(0.5f);  // As in a match.
    thrower.FacePosition(to);
    return thrower;
  }

  int arrivals = 0;
};

TEST_F(BarEffects, AThrowReachesItsTargetInEveryDirectionAndCleansUp) {
  for (const bool isUp : {false, true}) {
    for (const Vec2 target : {Vec2{0, 4}, {22, 9}, {-9, 4}, {9, -4}, {-1.3f, -1.5f}, {9, 0}, {-9, 0}}) {
      SCOPED_TRACE(testing::Message() << isUp << " to " << target.x << ", " << target.y);
      // One fixture serves all fourteen throws, so the count starts over for each.
      arrivals = 0;
      const auto thrower = Aim({}, target, isUp);
      thrower->Throw(14);
      RunUntil([&] { return arrivals > 0; }, 3);
      EXPECT_LT(Distance(thrower->Tomato->WorldPosition(), target), 0.5f);
      EXPECT_LT(Distance(thrower->SpashSprites[1]->GetNode().WorldPosition(), target), 0.01f);
      // Waiting for the thrower to go before the last check lets a second finish callback show up
      // in the count.
      RunUntil([&] { return !thrower; }, 5);
      EXPECT_EQ(arrivals, 1);
    }
  }
}

TEST_F(BarEffects, ALockedThrowFollowsAMovingTarget) {
  const auto thrower = Aim({}, {0, 4}, false);
  thrower->LockingObject = MainCanvas().AddChild();
  thrower->LockingObject->SetWorldPosition({0, 4});
  thrower->Throw(0);
  Run(0.6);
  // Moved in mid-flight: the tomato has to land at the new place, not at {0, 4}, where it was
  // sent.
  thrower->LockingObject->SetWorldPosition({-7, -3});
  RunUntil([&] { return arrivals > 0; }, 3);
  EXPECT_LT(Distance(thrower->Tomato->WorldPosition(), {-7, -3}), 0.01f);
}

TEST_F(BarEffects, AThrowWithAnUnknownSkinLeavesNoHandBehind) {
  // Skin 14 flies in the first test, so 15 lies just past a known one and -1 below the range.
  for (const int skin : {-1, 15}) {
    const auto thrower = Aim({}, {0, 4}, false);
    thrower->Throw(skin);
    RunFrames(1);
    EXPECT_FALSE(thrower);
  }
}

TEST_F(BarEffects, AnArcPutsCaptionsOnTheOuterSide) {
  Node& arc = MainCanvas().AddChild();
  for (int index = 0; index < 3; ++index) {
    Node& entry = arc.AddChild();
    entry.AddChild("Avatar");
    Node& caption = entry.AddChild("Caption");
    caption.AddChild().Add<Label>();
    caption.AddChild().Add<Label>();
  }
  auto& layout = arc.Add<QXPlayersHolder>();
  layout.fDistance = 100;
  layout.MaxAngle = 180;
  layout.HorizontalMultipilier = 2;
  RunFrames(1);

  // Three entries over 180 degrees stand at 0, 90 and 180. With a radius of 100 and x doubled that
  // gives (2 * 100, 0), (0, 100) and (-2 * 100, 0).
  const Vec2 places[]{{200, 0}, {0, 100}, {-200, 0}};
  // Relative to the entry, not to the arc; the two end captions mirror each other in x.
  const Vec2 captions[]{{211, -11}, {0, -115}, {-211, -11}};
  for (int index = 0; index < 3; ++index) {
    EXPECT_LT(Distance(arc.Child(index).LocalPosition(), places[index]), 0.01f);
    EXPECT_EQ(arc.Child(index).Child(1).LocalPosition(), captions[index]);
  }
}

TEST_F(BarEffects, TheCallButtonShowsUnderThePointerAndSqueezes) {
  Node& node = MainCanvas().AddChild();
  auto& picture = node.Add<Picture>();
  picture.TakesHits = true;
  node.Add<VokButton>();
  MoveTo(node);
  Run(0.5);
  EXPECT_NEAR(node.Scale().x, 1.2f, 0.001f);
  Hold();
  RunFrames(2);
  // Two frames are enough to see the squeeze begin from the hover scale of 1.2; the full press
  // scale is left open.
  EXPECT_LT(node.Scale().x, 1.19f);
  Release();
  MoveTo(Vec2{400, 0});
  Run(0.5);
  EXPECT_NEAR(node.Scale().x, 1, 0.001f);
  EXPECT_EQ(picture.Alpha(), 0);
}

}  // namespace
}  // namespace kib
