/*
 * Drives a stage frame by frame and checks what nodes, components, routines and pointer events do,
 * and in which order. Probe components write their calls into one shared string. The fixture runs
 * some frames, hands that string over and empties it, so an expected text covers just the stretch
 * since the last look. Input is fed first and takes effect when frames run. Other tests compare
 * lookups with a full walk of the tree, or check rectangles and hits directly.
 */
#include <random>

#include <SDL_events.h>
#include <gmock/gmock.h>

#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/template.hpp"
#include "platform/window.hpp"

namespace kib {
namespace {

/// Writes what happens to it into a journal.
class Probe : public Component {
 public:
  Probe(std::string& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

  void Note(std::string_view what) { journal_ += fmt::format("{}{} ", name_, what); }

  // The first number is noted as soon as the routine starts, so after one frame the journal reads
  // "1 2 ". It also waits once after the last number, so a routine that awaits it goes on a frame
  // later.
  Routine Count(int to) {
    for (int number = 1; number <= to; ++number) {
      Note(std::to_string(number));
      co_await NextFrame();
    }
  }

 private:
  std::string& journal_;
  std::string name_;
};

class LifeProbe : public Probe {
 public:
  using Probe::Probe;

 private:
  void OnShown() override { Note(":shown"); }
  void OnHidden() override { Note(":hidden"); }
  void Start() override { Note(":start"); }
  void Step() override { Note(":step"); }
  void OnDestroyed() override { Note(":destroyed"); }
};

/// Takes part in the frame's steps, its animation, or both.
struct StepProbe : Probe {
  using Probe::Probe;
  void Step() override { Note(":step"); }
};
struct AnimateProbe : Probe {
  using Probe::Probe;
  void Animate() override { Note(":animate"); }
};
struct WalkProbe : StepProbe {
  using StepProbe::StepProbe;
  void Animate() override { Note(":animate"); }
};

class PressProbe : public Probe {
 public:
  using Probe::Probe;

 private:
  void OnPointerEnter(const PointerEvent&) override { Note(":enter"); }
  void OnPointerExit(const PointerEvent&) override { Note(":exit"); }
  void OnPointerDown(const PointerEvent&) override { Note(":down"); }
  void OnPointerUp(const PointerEvent&) override { Note(":up"); }
  void OnPointerClick(const PointerEvent&) override { Note(":click"); }
};

// Overrides nothing but the drag hooks, so presses on a target below it stay with that target.
class DragProbe : public Probe {
 public:
  using Probe::Probe;

 private:
  void OnDragBegin(const PointerEvent&) override { Note(":begin"); }
  void OnDragEnd(const PointerEvent&) override { Note(":end"); }
};

class Scene : public testing::Test {
 protected:
  /// What was noted since the last call, after running some frames.
  std::string After(int frames) {
    // Each frame lasts 0.1 seconds, which the timer tests count on. With 0 frames this returns
    // what the calls before it noted by themselves.
    for (int frame = 0; frame < frames; ++frame) stage.RunFrame(0.1f);
    return std::exchange(journal, "");
  }
  // Tests speak in canvas units with the origin in the centre, while the stage is fed screen
  // positions.
  void MoveTo(Vec2 point) { stage.Feed(PointerMoved{Stage::CanvasToScreen(point)}); }
  void Hold(bool down) { stage.Feed(ButtonChanged{PointerButton::Primary, down}); }
  Node& AddTarget(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    node.Add<HitArea>();
    node.Add<PressProbe>(journal, name);
    return node;
  }

  // Declared before the stage and so destroyed after it: probes hold a reference to this string,
  // and whatever they note while the stage is torn down still needs it.
  std::string journal;
  Stage stage;
  Node& canvas = Stage::AddCanvas("Canvas");
};

TEST_F(Scene, AComponentIsShownStartedSteppedAndDestroyedInOrder) {
  Node& parent = canvas.AddChild("Parent");
  parent.SetActive(false);
  const Ref<LifeProbe> probe = parent.AddChild("Child").Add<LifeProbe>(journal, "a");
  EXPECT_EQ(After(1), "");
  EXPECT_EQ(Stage::Find("Child"), nullptr);

  parent.SetActive(true);
  // Showing is noted within SetActive itself, before a frame has run, while Start waits for the
  // next frame.
  EXPECT_EQ(After(0), "a:shown ");
  EXPECT_EQ(After(2), "a:start a:step a:step ");

  parent.Destroy();
  // The second call must change nothing: ":destroyed" is expected once.
  parent.Destroy();
  EXPECT_TRUE(probe);
  EXPECT_EQ(Stage::Find<LifeProbe>(), nullptr);
  // Destruction is carried out by the next frame. Until then the Ref holds and the probe even
  // steps once more, though lookups already pass it over.
  EXPECT_EQ(After(2), "a:step a:hidden a:destroyed ");
  EXPECT_FALSE(probe);
}

TEST_F(Scene, LookupsSeeOnlyLiveNodesDepthFirstThroughEveryChange) {
  // Each probe is named after its node, so that what is found reads as a list of names.
  const auto probe = [&](Node& node) { return node.Add<Probe>(journal, node.Name()), &node; };
  Node& a = *probe(canvas.AddChild("A"));
  Node& a1 = *probe(a.AddChild("X"));
  Node& b = canvas.AddChild("X");
  b.Add<LifeProbe>(journal, "b");
  Node& hidden = canvas.AddChild("Hidden");
  probe(hidden.AddChild("X"));
  hidden.SetActive(false);
  // Destroyed before the first lookup and without a frame in between, so it must be missing from
  // the results at once.
  Node& doomed = *probe(canvas.AddChild("X"));
  doomed.Destroy();
  // A second probe on a node is not seen again.
  a.Add<Probe>(journal, "again");

  const auto probes = [] {
    std::vector<std::string> names;
    for (const Probe* each : Stage::FindAll<Probe>()) names.push_back(each->GetNode().Name());
    return names;
  };
  using testing::ElementsAre;
  // Depth first, the child of A comes before its later sibling b, which has the same name.
  EXPECT_EQ(Stage::Find("X"), &a1);
  // The second X is b, whose LifeProbe counts as a Probe because it derives from it.
  EXPECT_THAT(probes(), ElementsAre("A", "X", "X"));
  EXPECT_EQ(&Stage::Find<Probe>()->GetNode(), &a);
  EXPECT_EQ(&Stage::Find<LifeProbe>()->GetNode(), &b);

  b.SetSiblingIndex(0);
  EXPECT_EQ(Stage::Find("X"), &b);
  a1.SetName("Y");
  EXPECT_EQ(Stage::Find("Y"), &a1);
  EXPECT_EQ(Stage::Find("X"), &b);
  b.SetParent(a1);
  EXPECT_EQ(Stage::Find("X"), &b);
  EXPECT_THAT(probes(), ElementsAre("A", "Y", "X"));
  hidden.SetActive(true);
  EXPECT_THAT(probes(), ElementsAre("A", "Y", "X", "X"));

  a.Destroy();
  // b went with a, as it had been moved below a1. That leaves the X that was hidden at first.
  EXPECT_EQ(Stage::Find("X"), &hidden.Child(0));
  EXPECT_EQ(Stage::Find("Y"), nullptr);
  After(1);
  EXPECT_THAT(probes(), ElementsAre("X"));
  hidden.Child(0).SetName("Z");
  EXPECT_EQ(Stage::Find("X"), nullptr);
  EXPECT_EQ(Stage::Find<LifeProbe>(), nullptr);
}

TEST_F(Scene, LookupsAgreeWithAWalkOfTheTreeAfterAnyChange) {
  // What a walk of the whole tree finds, as lookups found it before they were indexed.
  const auto walked = [](std::string_view name) {
    std::vector<Node*> found;
    // The predicate returns false for all nodes, so the search never stops early and visits the
    // whole tree in order.
    Stage::Root().Find([&](Node& node) {
      if (node.Name() == name) found.push_back(&node);
      return false;
    });
    return found;
  };
  const auto walkedProbes = [] {
    std::vector<Probe*> found;
    Stage::Root().Find([&](Node& node) {
      if (Probe* probe = node.TryGet<Probe>()) found.push_back(probe);
      return false;
    });
    return found;
  };
  const std::string names[] = {"A", "B", "C"};
  // The fixed seed repeats the same changes in each run, so the step printed on a failure can be
  // reached again.
  std::mt19937 random(7);
  const auto pick = [&](int count) { return static_cast<int>(random() % count); };
  std::vector<Ref<Node>> nodes{Ref<Node>(canvas)};
  std::vector<Ref<Probe>> probes;
  constexpr int kIndex = 79;
  const RegisteredScene scene(kIndex, [&](Node& root) { nodes.emplace_back(root.AddChild("A").AddChild("B")); });
  // The canvas is kept here and spared by the cases that destroy or move nodes, so the list of
  // nodes never runs empty and pick never divides by zero.
  canvas.KeepAcrossScenes();
  for (int step = 0; step < 3000; ++step) {
    // Drops what is gone before anything is picked and dereferenced. A node told to be destroyed
    // stays in the list until a frame has run, so changes to such nodes are tried too.
    std::erase_if(nodes, [](const Ref<Node>& node) { return !node; });
    std::erase_if(probes, [](const Ref<Probe>& probe) { return !probe; });
    Node& node = *nodes[pick(std::ssize(nodes))];
    Node& other = *nodes[pick(std::ssize(nodes))];
    switch (pick(10)) {
      case 0:
      case 1:
        nodes.emplace_back(node.AddChild(names[pick(3)]));
        break;
      case 2:
        node.SetName(names[pick(3)]);
        break;
      case 3:
        // A node cannot go below one of its own descendants: SetParent throws on such a cycle.
        if (&node != &canvas && !other.IsWithin(node)) node.SetParent(other);
        break;
      case 4:
        node.SetActive(!node.IsActive());
        break;
      case 5:
        if (&node != &canvas) node.Destroy();
        break;
      case 6:
        probes.emplace_back(pick(2) ? node.Add<Probe>(journal, "") : node.Add<LifeProbe>(journal, ""));
        break;
      case 7:
        if (!probes.empty()) probes[pick(std::ssize(probes))]->Remove();
        break;
      case 8:
        if (&node != &canvas) node.SetSiblingIndex(pick(4));
        break;
      case 9:
        // One step in ten runs a frame, and one in twenty of those loads a scene, which makes
        // about 15 loads in 3000 steps.
        if (pick(20) == 0) node.KeepAcrossScenes();
        if (pick(20) == 0) Stage::LoadScene(kIndex);
        After(1);
        break;
    }
    for (const std::string& name : names) {
      const std::vector<Node*> expected = walked(name);
      ASSERT_EQ(Stage::Find(name), expected.empty() ? nullptr : expected.front()) << step;
    }
    const std::vector<Probe*> expected = walkedProbes();
    ASSERT_EQ(Stage::FindAll<Probe>(), expected) << step;
    ASSERT_EQ(Stage::Find<Probe>(), expected.empty() ? nullptr : expected.front()) << step;
  }
}

TEST_F(Scene, ThoseThatStepOrAnimateGoOnInTheOrderTheyStartedThroughHidingAndDestruction) {
  Node& stepper = canvas.AddChild("Stepper");
  stepper.Add<StepProbe>(journal, "s");
  canvas.AddChild("Idle").Add<Probe>(journal, "i");
  Node& both = canvas.AddChild("Both");
  both.Add<WalkProbe>(journal, "b");
  Node& animator = canvas.AddChild("Animator");
  animator.Add<AnimateProbe>(journal, "a");
  // All steps of a frame come before its first animation, so b appears in two separate walks.
  const std::string everyone = "s:step b:step b:animate a:animate ";
  EXPECT_EQ(After(1), everyone);
  EXPECT_EQ(After(2), everyone + everyone);

  stepper.SetActive(false);
  animator.SetActive(false);
  EXPECT_EQ(After(1), "b:step b:animate ");
  stepper.SetActive(true);
  animator.SetActive(true);
  // Being hidden for a while costs no place: both come back where they first started, not at the
  // end.
  EXPECT_EQ(After(1), everyone);

  // One that starts later comes last in both walks.
  canvas.AddChild("Late").Add<WalkProbe>(journal, "l");
  EXPECT_EQ(After(1), "s:step b:step l:step b:animate a:animate l:animate ");
  both.Destroy();
  EXPECT_EQ(After(2), "s:step b:step l:step b:animate a:animate l:animate s:step l:step a:animate l:animate ");
}

TEST_F(Scene, WhatIsMadeDuringAFrameStartsInItButStepsOnlyInTheNext) {
  const Template window("Window", [&](Node& root) {
    root.Add<LifeProbe>(journal, "w");
    journal += "built ";
  });
  // This After is the component's timer, not the fixture's. With a delay of 0 it fires inside the
  // frame, so the window is made while the frame is under way.
  canvas.Add<Probe>(journal, "").After(0, [&] { window.Instantiate(canvas); });
  EXPECT_EQ(After(1), "built w:shown w:start ");
  EXPECT_EQ(After(1), "w:step ");
}

TEST_F(Scene, ALoadReplacesAllButTheKeptNodes) {
  constexpr int kIndex = 77;
  const RegisteredScene scene(kIndex, [](Node& root) { root.AddChild("New"); });
  canvas.AddChild("Kept").KeepAcrossScenes();
  canvas.Add<LifeProbe>(journal, "old");
  Stage::LoadScene(kIndex);
  EXPECT_THAT(After(1), testing::EndsWith("old:destroyed "));
  EXPECT_EQ(Stage::LoadedScene(), kIndex);
  // The two are New and Kept, which outlives the canvas it was added to.
  EXPECT_EQ(Stage::Root().ChildCount(), 2);
  EXPECT_TRUE(Stage::Find("Kept") && Stage::Find("New"));
}

TEST_F(Scene, WhatAFailingSceneBuilderHasMadeStillRuns) {
  constexpr int kIndex = 78;
  const RegisteredScene scene(kIndex, [this](Node& root) {
    root.AddChild().Add<LifeProbe>(journal, "a");
    // Asking for a child that does not exist makes the builder fail after the probe is in place.
    root.Child("Missing");
  });
  Stage::LoadScene(kIndex);
  EXPECT_EQ(After(2), "a:shown a:start a:step ");
}

TEST_F(Scene, RoutinesEndWithTheirOwnerWhileTimersOutliveDeactivation) {
  Probe& probe = canvas.AddChild().Add<Probe>(journal, "");
  const RoutineHandle handle = probe.StartRoutine(probe.Count(9));
  probe.Every(0.2f, 0.2f, [&] { probe.Note("tick"); });
  EXPECT_EQ(After(1), "1 2 ");

  probe.SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  // The timer is due at 0.2 and 0.4 seconds. One frame had passed before, so these three reach 0.4
  // and bring both ticks.
  EXPECT_EQ(After(3), "tick tick ");

  probe.StartRoutine(probe.Count(9));
  probe.GetNode().Destroy();
  // The 1 comes at the start and the 2 in the frame that carries out the destruction. The four
  // frames after it bring neither numbers nor ticks.
  EXPECT_EQ(After(5), "1 2 ");
}

// The Ref is taken by value, so the routine keeps its own copy across its waits.
Routine StopFromInside(Ref<Probe> probe) {
  co_await probe->Count(2);
  co_await Seconds(0.3);
  probe->StopRoutines();
  probe->Note("stopping");
  // A stopped routine runs on to its next wait and ends there. The nested count does not even note
  // its 1.
  co_await probe->Count(2);
  probe->Note("never");
}

TEST_F(Scene, ARoutineCanNestAndStopItself) {
  Probe& probe = canvas.Add<Probe>(journal, "");
  probe.StartRoutine(StopFromInside(probe));
  EXPECT_EQ(After(4), "1 2 ");
  EXPECT_EQ(After(5), "stopping ");
}

Routine FollowAbsent(Ref<Node> node) {
  // Waiting first lets the error arise in a resumed routine, after StartRoutine has returned. It
  // then passes through the awaiting Outer and ends that too.
  co_await EndOfFrame();
  node->SetActive(true);
}

Routine Outer(Ref<Probe> probe) {
  co_await FollowAbsent(nullptr);
  probe->Note("never");
}

TEST_F(Scene, AnErrorEndsOnlyItsRoutine) {
  Probe& probe = canvas.Add<Probe>(journal, "");
  ErrorRecorded().Add(probe, [&](const std::exception& error) { probe.Note(error.what()); });
  probe.StartRoutine(Outer(probe));
  probe.StartRoutine(probe.Count(3));
  // The 2 belongs to the first frame, the error to the end of that frame and the 3 to the second.
  EXPECT_EQ(After(3), "1 2 The Node is absent 3 ");
}

TEST_F(Scene, RectanglesFollowTheirAnchorsAndKeepTheirPoseUnderANewParent) {
  Node& panel = canvas.AddChild();
  panel.Stretch({.left = 100, .top = 80});
  Node& corner = panel.AddChild();
  corner.PinTo(Anchor::TopRight, {-10, -20});
  stage.SetScreenSize({2560, 1080});
  EXPECT_EQ(panel.Size(), (Vec2{2460, 1000}));
  // The canvas reaches from its centre to 1280 and 540. The corner sits 10 left of the right edge,
  // and 80 + 20 below the top.
  EXPECT_EQ(corner.CanvasPosition(), (Vec2{1270, 440}));
  corner.SetLocalPosition({0.1f, 0.3f});
  EXPECT_EQ(corner.LocalPosition(), (Vec2{0.1f, 0.3f}));

  Node& turned = canvas.AddChild();
  turned.SetAngle(30);
  turned.SetScale(2);
  const Rect before = corner.CanvasBounds();
  corner.SetParent(turned, Keep::ScreenPose);
  // A turned and doubled parent makes the conversion inexact, hence the small tolerance.
  EXPECT_LT(Distance(corner.CanvasBounds().Min(), before.Min()), 0.01f);
  EXPECT_LT(Distance(corner.CanvasBounds().Max(), before.Max()), 0.01f);
  EXPECT_THROW(turned.SetParent(corner), std::invalid_argument);
}

TEST_F(Scene, TheUpGoesToWhatGotTheDownAndAClickNeedsBoth) {
  Node& button = AddTarget(canvas, "b");
  // The icon lies over the button and is hit first, but has no handlers, so its events must reach
  // the button.
  button.AddChild("Icon").Add<HitArea>();
  MoveTo({0, 0});
  Hold(true);
  Hold(false);
  EXPECT_EQ(After(2), "b:enter b:down b:up b:click ");

  Hold(true);
  MoveTo({500, 0});
  Hold(false);
  // The press is held by b, so it gets the up even with the pointer elsewhere, but no click.
  EXPECT_EQ(After(2), "b:down b:exit b:up ");

  button.SetLocalPosition({500, 0});
  // The pointer has not moved. The button came to it, and that counts as entering.
  EXPECT_EQ(After(1), "b:enter ");
}

TEST_F(Scene, KeysTypedJustBeforeAPressGetAFrameOfTheirOwn) {
  AddTarget(canvas, "b");
  MoveTo({0, 0});
  stage.Feed(TextTyped{"a"});
  Hold(true);
  EXPECT_EQ(After(1), "b:enter ");
  EXPECT_EQ(Input::Keystrokes().size(), 1u);
  EXPECT_EQ(After(1), "b:down ");
}

TEST_F(Scene, AFingerIsThePointerAndASecondOneCountsOnlyWithMultiTouch) {
  Window window({.width = 480, .height = 270, .offscreen = true});
  // With the screen as large as the window, the tap at 240, 135 is the centre, where the target
  // stands.
  stage.SetScreenSize(window.View().Size());
  AddTarget(canvas, "b");
  const auto tapWithTwoFingers = [&] {
    const auto asMouse = [](Uint32 type) {
      // SDL marks the mouse events it makes from touches with this id, which tells them from a
      // real mouse.
      return SDL_Event{
          .button = {.type = type, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT, .x = 240, .y = 135}};
    };
    const SDL_Event down{.type = SDL_FINGERDOWN};
    const SDL_Event up{.type = SDL_FINGERUP};
    // Empties the queue first, so that events left from opening the window are not fed with the
    // taps.
    window.PollEvents();
    for (SDL_Event event : {asMouse(SDL_MOUSEBUTTONDOWN), down, down, up, asMouse(SDL_MOUSEBUTTONUP), up}) {
      SDL_PushEvent(&event);
    }
    for (InputEvent& event : window.PollEvents()) stage.Feed(std::move(event));
    return After(5);
  };
  EXPECT_EQ(tapWithTwoFingers(), "b:enter b:down b:up b:click b:exit ");
  window.SetMultiTouch(true);
  EXPECT_EQ(tapWithTwoFingers(), "b:enter b:down b:down b:up b:click b:up b:click b:exit ");
}

TEST_F(Scene, ADragTakenAboveCancelsTheClick) {
  canvas.Add<DragProbe>(journal, "list");
  AddTarget(canvas, "row");
  MoveTo({0, 0});
  Hold(true);
  MoveTo({0, 30});
  Hold(false);
  // The press started on the row, so the row still gets its up, but the drag of its ancestor takes
  // away the click.
  EXPECT_EQ(After(2), "row:enter row:down list:begin row:up list:end ");
}

TEST_F(Scene, HitsRespectOrderFadesClipsAndScale) {
  Node& back = AddTarget(canvas, "back");
  Node& holder = canvas.AddChild();
  Node& front = AddTarget(holder, "front");
  // Dereferences the result unchecked, so the points used must hit something. The target at the
  // back sees to that.
  const auto hit = [](Vec2 point) { return Stage::HitTest(point)->graphic->GetNode().Name(); };

  Fade& fade = holder.Add<Fade>(0);
  // A Fade of 0 makes the holder invisible, yet it still takes hits until TakesHits is turned off.
  EXPECT_EQ(hit({40, 0}), "front");
  fade.TakesHits = false;
  EXPECT_EQ(hit({40, 0}), "back");
  fade.SetEnabled(false);

  holder.Add<Clip>();
  holder.SetSize({20, 20});
  // The clip reaches 10 from the centre, so 40 is outside it and the front target cannot be hit
  // there.
  EXPECT_EQ(hit({40, 0}), "back");
  EXPECT_EQ(hit({0, 0}), "front");

  front.SetScale(0);
  EXPECT_EQ(hit({0, 0}), "back");
  // Makes the front target hittable again, so that the back one can win only through its own
  // canvas of order 1.
  front.SetScale(1);
  back.Add<Canvas>(1);
  EXPECT_EQ(hit({0, 0}), "back");
}

}  // namespace
}  // namespace kib
