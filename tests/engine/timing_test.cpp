/*
 * Checks routines, delayed calls, tweens, sequences and animation states by counting frames, sixty
 * to the second, instead of waiting on a clock. Each test launches the engine, adds nodes under
 * its root and moves time on by frames. Counters and recorded positions then tell how often and in
 * what order things ran.
 */
#include <gmock/gmock.h>

#include "engine/prelude.h"
#include "support/engine_test.h"

namespace tessara {
namespace {

using testing::ElementsAre;

struct Actor : Component {
  int steps = 0;
  RoutineHandle handle;

  Routine countSeconds() {
    // The wait is the loop's last step, so the first count comes at once: after two seconds there
    // are three.
    for (;; co_await seconds(1)) ++steps;
  }
  // The total tells how far it came: 1 when it was ended during the action and stopped at its next
  // wait, 101 when it ran through. Reading local after the action needs the routine's own
  // variables to outlive its being stopped.
  Routine doThenStep(Action action) {
    co_await nextFrame();
    const auto local = std::make_unique<int>(1);
    action();
    steps += *local;
    co_await nextFrame();
    steps += 100;
  }
  Routine tick() {
    ++steps;
    co_await seconds(1);
    // Replaces the very routine that is running, through the handle it was started with.
    if (steps < 10) restart(handle, tick());
  }
  Routine nested(std::shared_ptr<bool> go) {
    co_await until([go] { return *go; });
    co_await doThenStep([] {});
    co_await tween::moveX(node(), 10, 0.5f);
    co_await endOfFrame();
    steps += 1000;
  }
};

struct TimingTest : EngineTest {
  Actor& makeActor() { return root().addChild("actor").add<Actor>(); }
  void SetUp() override { launch(); }
};

TEST_F(TimingTest, ARoutineRunsAtOnceKeepsTimeAndStopsOnlyWithDeactivation) {
  Actor& actor = makeActor();
  actor.start(actor.countSeconds());
  actor.setEnabled(false);
  frames(119);
  EXPECT_EQ(actor.steps, 2);
  frames(1);
  EXPECT_EQ(actor.steps, 3);
  actor.setActive(false);
  EXPECT_FALSE(actor.start(actor.countSeconds()).running());
  actor.setActive(true);
  frames(120);
  EXPECT_EQ(actor.steps, 3);
}

TEST_F(TimingTest, ARoutineThatEndsItselfGoesOnToItsNextWait) {
  const std::function<void(Actor&)> ways[] = {[](Actor& actor) { actor.handle.stop(); },
                                              [](Actor& actor) { actor.stopAllRoutines(); },
                                              [](Actor& actor) { actor.setActive(false); }};
  for (const auto& way : ways) {
    Actor& actor = makeActor();
    actor.handle = actor.start(actor.doThenStep([&] { way(actor); }));
    frames(5);
    EXPECT_EQ(actor.steps, 1);
  }
  const Ref<Actor> doomed = makeActor();
  doomed->start(doomed->doThenStep([&] { doomed->node().destroy(); }));
  frames(5);
  EXPECT_FALSE(doomed);
}

TEST_F(TimingTest, RoutinesRestartThemselvesNestAndReportErrors) {
  Actor &clock = makeActor(), &outer = makeActor(), &failing = makeActor();
  const auto go = std::make_shared<bool>();
  clock.restart(clock.handle, clock.tick());
  outer.start(outer.nested(go));
  failing.start(failing.doThenStep([] { throw std::runtime_error("broken"); }));
  frames(60);
  EXPECT_EQ(outer.steps, 0);
  *go = true;
  frames(60);
  EXPECT_EQ(clock.steps, 3);
  // 1 and 100 from the inner routine, then 1000 once the tween and the end of the frame have been
  // awaited.
  EXPECT_EQ(outer.steps, 1101);
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre("broken"));
}

TEST_F(TimingTest, DelayedCallsAndTweensOutliveDeactivationButNotTheirOwner) {
  Actor& actor = makeActor();
  int once = 0, repeated = 0;
  actor.setActive(false);
  actor.after(0.5, [&] { ++once; });
  actor.invoke("cancelled", 0.5, [&] { ++once; });
  actor.cancelInvoke("cancelled");
  actor.invokeRepeating("tick", 0.25, 0.25, [&] { ++repeated; });
  // The callback belongs to the root, which lives on, so only the end of the tween with its
  // destroyed node keeps it from counting.
  tween::moveX(actor.node(), 100, 2).ease(Ease::Linear).onComplete(&root(), [&] { ++once; });
  frames(60);
  EXPECT_NEAR(actor.node().position.x, 50, 0.1);
  actor.node().destroy();
  frames(120);
  EXPECT_EQ(once, 1);
  // At 0.25, 0.5, 0.75 and 1 second, after which the owner is destroyed.
  EXPECT_EQ(repeated, 4);
}

TEST_F(TimingTest, SequencesKeepTheirOrderAndMayBeKilledInTheirOwnCallback) {
  Node& node = root().addChild("node");
  std::vector<float> seen;
  tween::sequence(&node)
      .id("walk")
      .append(tween::moveX(node, 10, 0))
      .call([&] { seen.push_back(node.position.x); })
      .append(tween::moveX(node, 20, 0.2f).delay(0.1f))
      .join(tween::fade(node, 0, 0.1f))
      .call([&] { seen.push_back(node.position.x + node.alpha), tween::kill("walk"); })
      .call([&] { seen.push_back(-1); });
  tween::moveY(node, 8, 0.1f).loops(2, Loop::Yoyo);
  // One frame of five seconds passes over the whole sequence, yet each callback must see the
  // values of its own place in it: 10, then 20 with alpha 0. The kill in the second callback keeps
  // the third from adding -1.
  engine().frame(5);
  EXPECT_THAT(seen, ElementsAre(10, 20));
  EXPECT_EQ(node.position.y, 0);
  EXPECT_FALSE(tween::isTweening(node));
}

TEST_F(TimingTest, PlayingTheCurrentAnimationStateDoesNotRestartIt) {
  Animator& animator = root().addChild("chest").add<Animator>();
  int opened = 0;
  animator.onEvent.add(&animator, [&](const std::string&) { ++opened; });
  animator.define("open", [&](Tween clip) { clip.interval(1).call(animator.event("Opened")); });
  // Played every half second, a clip of one second would never reach its event if each call
  // restarted it. The calls after its end must not open it again either.
  for (int i = 0; i < 5; ++i) animator.play("open"), frames(30);
  EXPECT_EQ(opened, 1);
  animator.replay("open");
  frames(61);
  EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace tessara
