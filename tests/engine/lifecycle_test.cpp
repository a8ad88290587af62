/*
 * Runs small scenes frame by frame and checks the order in which components are created, started,
 * paused and destroyed, along with loading, signals, touches, placement and drawing. Probes and
 * listeners write to one shared list of calls, which the tests compare with the exact order
 * expected. Launching or changing nodes adds some entries at once, while others come only when
 * frames are run, so where a test empties the list decides what its next check sees.
 */
#include <gmock/gmock.h>

#include "engine/media/draw_list.h"
#include "engine/prelude.h"
#include "engine/scene/canvas.h"
#include "support/engine_test.h"

namespace tessara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all the tests here, so the fixture clears it before each one.
std::vector<std::string> calls;
std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

// Notes its lifecycle calls, and runs a test's own code inside them.
struct Probe : Component {
  Action whenCreated, whenStarted, eachFrame;
  // Reads the node's name at the time of the call, so it needs a component that is still alive.
  void note(const std::string& call) { calls.push_back(node().name + " " + call); }
  // The call is noted before the test's own code runs, so it is on record even if that code
  // throws.
  void onCreate() override { note("create"), whenCreated ? whenCreated() : void(); }
  void onEnable() override { note("enable"); }
  void onFirstFrame() override { note("first"), whenStarted ? whenStarted() : void(); }
  // Frames are not noted, which keeps the lists short; tests count them through eachFrame instead.
  void onFrame() override { eachFrame ? eachFrame() : void(); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
  void onFocus(bool focused) override { note(focused ? "focus" : "blur"); }
};

Probe& addProbe(Node& parent, const std::string& name) { return parent.addChild(name).add<Probe>(); }

struct LifecycleTest : EngineTest {
  void SetUp() override { calls.clear(); }
};

// While a scene is being built, creation waits until the builder returns: "hidden" is switched off
// by then and gets no call at all. In the running scene "late" is created at once, inside b's
// first frame, but its own first frame waits until the overlay asked for by "a" has come in.
TEST_F(LifecycleTest, CreationsComeBeforeFirstFramesAndLatecomersWaitForPendingLoads) {
  table.fixed["Overlay"] = [](Node& root) { addProbe(root, "hud"); };
  launch([](Node& root) {
    addProbe(root, "a").whenCreated = [] { scenes().loadAdditive("Overlay"); };
    addProbe(root, "b").whenStarted = [&root] { addProbe(root, "late"); };
    addProbe(root, "hidden").setActive(false);
  });
  EXPECT_THAT(takeCalls(), ElementsAre("a create", "a enable", "b create", "b enable", "a focus", "b focus"));
  frames(2);
  EXPECT_THAT(takeCalls(), ElementsAre("a first", "b first", "late create", "late enable", "hud create", "hud enable",
                                       "late first", "hud first"));
}

TEST_F(LifecycleTest, ActivationFiresOnlyOnAChangeAndEnabledGatesFrames) {
  launch();
  int frameCalls = 0;
  Probe& probe = addProbe(root().addChild("parent"), "p");
  probe.eachFrame = [&] { ++frameCalls; };
  frames(1);
  takeCalls();
  // Only a change in whether the probe is active in effect is told. It is active already, so this
  // does nothing; switching it off under an inactive parent is silent too, and so is the parent's
  // return while the probe itself is off.
  probe.setActive(true);
  probe.node().parent()->setActive(false);
  probe.setActive(false);
  probe.node().parent()->setActive(true);
  probe.setActive(true);
  probe.setEnabled(false);
  EXPECT_THAT(takeCalls(), ElementsAre("p disable", "p enable", "p disable"));
  frames(3);
  probe.setEnabled(true);
  frames(1);
  // One frame before the changes and one after enabling again; the three between are not counted.
  EXPECT_EQ(frameCalls, 2);
}

TEST_F(LifecycleTest, AMarkedNodeGetsNoFirstFrameAndIsNotFound) {
  launch();
  const Ref<Probe> probe = addProbe(root(), "p");
  probe->node().destroy();
  // Destroying only marks the node: the reference holds until the frame runs, though a search
  // already passes the node over. Afterwards using the reference throws an error that names the
  // type.
  EXPECT_TRUE(probe);
  EXPECT_EQ(scenes().find<Probe>(), nullptr);
  frames(1);
  EXPECT_THAT(calls, ElementsAre("p create", "p enable", "p disable", "p destroy"));
  EXPECT_THAT([&] { probe->note("gone"); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("Probe")));
}

TEST_F(LifecycleTest, ASingleLoadDestroysFirstAndSparesPersistentRoots) {
  table.fixed["Next"] = [](Node& root) { addProbe(root, "new"); };
  launch([](Node& root) { addProbe(root, "old"), addProbe(root, "hub"); });
  root().named("hub").makePersistent();
  frames(1);
  takeCalls();
  SceneLoad load = scenes().loadAsync("Next");
  load.hold(true);
  // A held load stops at 0.9 and leaves the old scene untouched, so these five frames add no
  // calls.
  frames(5);
  EXPECT_FLOAT_EQ(load.progress(), 0.9f);
  load.hold(false);
  frames(1);
  EXPECT_THAT(calls, ElementsAre("old disable", "old destroy", "new create", "new enable"));
  EXPECT_EQ(scenes().persistentRoots().at(0)->name, "hub");

  // The only scene left cannot be unloaded, and a load that fails does not take it away either.
  scenes().unload("Next");
  const SceneLoad missing = scenes().load("Nowhere");
  frames(1);
  EXPECT_TRUE(missing.failed());
  EXPECT_THAT(scenes().names(), ElementsAre("Next"));
}

TEST_F(LifecycleTest, AHandlerMayUnloadItsOwnCopyOfASceneAndGoOn) {
  table.fixed["Popup"] = [](Node& root) {
    Button& close = root.addChild("Close", {}, {200, 200}).add<Button>();
    close.onClick.add(&close, [&close] {
      // Unloads by the scene itself, not by name, as two copies share the name "Popup". The node
      // must outlive this handler, which still reads its name on the next line.
      scenes().unload(close.node().scene());
      calls.push_back(close.node().name);
    });
  };
  launch();
  const SceneLoad first = scenes().loadAdditive("Popup"), second = scenes().loadAdditive("Popup");
  frames(1);
  tapAt({});
  EXPECT_THAT(calls, ElementsAre("Close"));
  EXPECT_TRUE(first.scene());
  EXPECT_FALSE(second.scene());
}

TEST_F(LifecycleTest, AThrowingCallbackIsAbandonedAlone) {
  launch();
  // Index 99 is out of range and throws inside the first frame; "good" must still get its own.
  addProbe(root(), "bad").whenStarted = [] { at(calls, 99); };
  addProbe(root(), "good");
  frames(1);
  EXPECT_EQ(calls.back(), "good first");
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("Index 99")));
}

TEST_F(LifecycleTest, WhilePausedOnlyTheSystemSceneRunsAndAnswersWait) {
  launch();
  int gameFrames = 0, sheetFrames = 0;
  Probe& game = addProbe(root(), "game");
  game.eachFrame = [&] { ++gameFrames; };
  // The pause takes hold at the end of the next frame: the probe still gets its first frame and
  // one counted frame, then blur and pause.
  engine().suspend();
  frames(1);
  const double pausedAt = gameTime().now;
  engine().later({&game, [&] { game.note("answer"); }});
  EXPECT_THAT(takeCalls(), ElementsAre("game create", "game enable", "game first", "game blur", "game pause"));
  Probe& sheet = addProbe(scenes().systemRoot(), "sheet");
  sheet.eachFrame = [&] { ++sheetFrames; };
  frames(10);
  EXPECT_EQ(gameFrames, 1);
  EXPECT_EQ(sheetFrames, 10);
  EXPECT_EQ(gameTime().now, pausedAt);
  // Keeps the sheet out of the resume and focus calls, so the last list holds the game's alone.
  sheet.setActive(false);
  takeCalls();
  engine().resume();
  frames(2);
  EXPECT_THAT(calls, ElementsAre("game resume", "game focus", "game answer"));
}

TEST_F(LifecycleTest, ListenersMayChangeTheirListAndDieWithTheirOwner) {
  launch();
  Signal<> signal;
  Node &a = root().addChild("a"), &b = root().addChild("b"), &gone = root().addChild("gone");
  signal.add(&a, [&] {
    // The listener removes itself while running and then goes on using what it captured, so its
    // code must live until it returns. In this same round b is no longer called, and the listener
    // added here waits for the next.
    signal.remove(&a);
    signal.remove(&b);
    signal.add(&a, [] { calls.push_back("added"); });
  });
  signal.add(&b, [] { calls.push_back("removed"); });
  signal.add(&gone, [] { calls.push_back("dead"); });
  engine().later({&gone, [] { calls.push_back("late answer"); }}, 0.1);
  gone.destroy();
  frames(30);
  signal();
  EXPECT_THAT(calls, IsEmpty());
  signal();
  EXPECT_THAT(calls, ElementsAre("added"));
}

TEST_F(LifecycleTest, NodesConvertBetweenSpacesAndKeepTheirPlaceWhenReparented) {
  launch();
  viewport().pixels = {800, 600};
  Node& corner = root().addChild("corner", {-60, -120}).anchor(anchor::kTopRight);
  // The canvas is 1920 by 1440 with its origin in the middle, so the top right corner is (960,
  // 720) and the offset gives (900, 600). On screen a unit is 800 / 1920 of a pixel: 400 + 375 =
  // 775 and 300 + 250 = 550.
  EXPECT_LT(distance(corner.canvasPosition(), {900, 600}), 0.01f);
  EXPECT_LT(distance(corner.worldPosition(), {6.75, 4.5}), 0.01f);
  EXPECT_LT(distance(corner.screenPosition(), {775, 550}), 0.01f);
  Node& turned = root().addChild("turned", {100, 50}, {300, 300});
  turned.rotation = 30;
  turned.setScale(2);
  corner.setParent(turned);
  // A point 10 units along still lands 10 to the right, so the parent's turn and doubled scale are
  // made up for, not just its position.
  EXPECT_LT(distance(corner.toCanvas()({10, 0}), {910, 600}), 0.01f);
}

TEST_F(LifecycleTest, TouchesFollowTheSortOrderAndAReleaseGoesToThePressedNode) {
  launch();
  const auto addButton = [&](const char* name, int order) -> Canvas& {
    Node& node = root().addChild(name, {}, {200, 200});
    node.add<Button>().onClick.add(&node, [name] { calls.push_back(name); });
    return node.add<Canvas>(order);
  };
  Canvas& high = addButton("high", 5);
  addButton("low", 1);
  tapAt({});
  // It no longer answers but still takes the touch, so "low" gets nothing from the second tap.
  // Only disabling its canvas lets the third through.
  high.node().interactable = false;
  tapAt({});
  high.setEnabled(false);
  tapAt({});
  // Pressed in an empty corner and released over "low", which must not count as a click.
  input().feedPress({5, 5});
  input().feedRelease(viewport().pixels / 2);
  frames(3);
  EXPECT_THAT(calls, ElementsAre("high", "low"));
}

// Drawing keeps each node's graphics and canvases apart from its other components, and must follow what it has now.
TEST_F(LifecycleTest, DrawingFollowsTheGraphicsAndCanvasesThatANodeHasNow) {
  launch();
  // Each solid has its own red value, so the list of reds tells which were drawn and in what
  // order.
  const auto drawn = [] {
    DrawList list;
    paintScenes(list);
    std::vector<float> reds;
    for (const DrawItem& item : list.items) reds.push_back(item.tint.r);
    return reds;
  };
  Node& first = root().addChild("first", {}, {100, 100});
  first.add<Button>();
  Solid& removed = first.add<Solid>(Color{0.1f, 0, 0, 1});
  first.add<Solid>(Color{0.2f, 0, 0, 1});
  root().addChild("second", {}, {100, 100}).add<Solid>(Color{0.3f, 0, 0, 1});
  EXPECT_THAT(drawn(), ElementsAre(0.1f, 0.2f, 0.3f));
  removed.destroyComponent();
  // A canvas of order 1 lifts the whole node above its sibling, so 0.2 now comes after 0.3.
  // Disabled, it hides the node's graphics rather than handing them back to the canvas around it.
  Canvas& above = first.add<Canvas>(1);
  frames(1);
  EXPECT_THAT(drawn(), ElementsAre(0.3f, 0.2f));
  above.setEnabled(false);
  EXPECT_THAT(drawn(), ElementsAre(0.3f));
}

}  // namespace
}  // namespace tessara
