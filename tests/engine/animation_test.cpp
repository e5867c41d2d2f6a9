/*
 * Checks easing, clips and particles by running a stage for set lengths of time. Marks and
 * callbacks append letters to a journal, so one string shows both which of them ran and in what
 * order.
 */
#include "engine/animation/animator.hpp"
#include "engine/animation/particle_emitter.hpp"
#include "tests/support/stage_test.hpp"

namespace kib {
namespace {

class Animation : public StageTest {
 protected:
  Action Note(char letter) {
    return [this, letter] { journal += letter; };
  }

  Node& node = canvas.AddChild();
  Animator& animator = node.Add<Animator>();
  std::string journal;
};

TEST(Easing, EveryEaseRunsFromZeroToOne) {
  for (const Ease ease : {Ease::Linear, Ease::In, Ease::Out, Ease::Smooth, Ease::Back, Ease::Bounce, Ease::Jump}) {
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-6);
    EXPECT_NEAR(Eased(ease, 1), 1, 1e-6);
  }
}

TEST_F(Animation, PlayGoesOnWhereRestartBeginsAgain) {
  animator.Define("Slide").X(node, {{0, 10}, {1, 110, Ease::Linear}});
  animator.Speed = 2;
  animator.Play("Slide");
  EXPECT_EQ(node.AnchoredPosition().x, 10);
  Run(0.25f);
  // A quarter second at speed 2 is half the clip, 10 + 0.5 * 100 = 60, and playing the running
  // clip again does not rewind it.
  animator.Play("Slide");
  EXPECT_NEAR(node.AnchoredPosition().x, 60, 0.01);
  animator.Restart("Slide");
  EXPECT_EQ(node.AnchoredPosition().x, 10);
  Run(1);
  EXPECT_EQ(node.AnchoredPosition().x, 110);
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_THROW(animator.Play("Unknown"), std::out_of_range);
}

TEST_F(Animation, MarksAreCalledInOrderEvenInOneLongFrame) {
  animator.Define("First").Mark(0.5f, Note('b')).Mark(0.2f, Note('a')).OnEnd(Note('c')).Then("Second");
  animator.Define("Second").Lasting(1).Mark(0.5f, Note('x')).Loop();
  animator.Play("First");
  // One frame outlasts First, but the time left over is not spent in Second, or an x would follow.
  stage.RunFrame(5);
  EXPECT_EQ(journal, "abc");
  Run(2);
  EXPECT_EQ(journal, "abcxx");
}

TEST_F(Animation, AMarkThatHidesTheNodeEndsTheClipAndTheDefaultReturnsWithIt) {
  animator.DefineDefault("Idle").OnStart(Note('i'));
  // Both marks are due at the same time; once the first hides the node, neither m nor e may
  // follow.
  animator.Define("Leave").Mark(0.1f, [&] { node.SetActive(false); }).Mark(0.1f, Note('m')).OnEnd(Note('e'));
  animator.Play("Leave");
  Run(1);
  EXPECT_EQ(journal, "");
  node.SetActive(true);
  EXPECT_EQ(journal, "i");
}

TEST_F(Animation, ParticlesComeAtTheirRateAndOutliveTheEmission) {
  auto& emitter = node.Add<ParticleEmitter>(ParticleStyle{.rate = 20, .burst = 5, .life = {2, 2}});
  Run(1.02f);
  // The burst of 5 and 20 * 1.02 = 20.4, of which 20 are whole.
  EXPECT_EQ(emitter.ParticleCount(), 25);
  emitter.Style.rate = 0;
  Run(0.5f);
  EXPECT_EQ(emitter.ParticleCount(), 25);
  // By 3.52 seconds even the youngest, born by 1.02, has outlived its 2 seconds.
  Run(2);
  EXPECT_EQ(emitter.ParticleCount(), 0);
}

}  // namespace
}  // namespace kib
