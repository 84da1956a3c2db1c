// Delayed callbacks and per-frame updates: bound to nodes, ordered by due time then start order, frozen by
// the scene's pause, counted on an integer clock.

#include "EngineTest.h"

namespace enginetest {
namespace {

using engine::Node;

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, ACallbackFiresOnTheFirstFrameAtOrAfterItsDueTime) {
  int ran = 0;
  scene().after(1s, [&] { ++ran; });
  stepFrames(59);
  EXPECT_EQ(ran, 0);
  stepFrames(1);
  EXPECT_EQ(ran, 1);
  stepFrames(120);
  EXPECT_EQ(ran, 1);
}

TEST_F(SchedulerTest, ACallbackBoundToARemovedNodeNeverFires) {
  auto& parent = scene().add<Node>();
  auto& child = parent.add<Node>();
  bool ran = false;
  child.after(0.5s, [&] { ran = true; });
  parent.after(0.1s, [&] { parent.removeFromParent(); });
  advance(2s);
  EXPECT_FALSE(ran);
}

TEST_F(SchedulerTest, ANodeMayRemoveItselfFromItsOwnCallbackAndStillUseItself) {
  auto& node = scene().add<Node>();
  node.setTag("me");
  auto& child = node.add<Node>();
  std::string seen;
  child.after(0.1s, [&] {
    node.removeFromParent();
    seen = node.tag() + child.tag();  // both stay valid until the callback returns
    node.after(0.1s, [&] { seen += " again"; });
  });
  advance(1s);
  EXPECT_EQ(seen, "me");
}

TEST_F(SchedulerTest, CallbacksDueAtOneInstantRunInStartOrderWhateverNode) {
  auto& early = scene().add<Node>();  // first in the tree
  auto& late = scene().add<Node>();
  std::vector<std::string> order;
  scene().after(0.2s, [&] {
    late.after(1.0 / 3 * 1s, [&] { order.push_back("late"); });
    early.after(1.0 / 3 * 1s, [&] { order.push_back("early"); });
    scene().after(1.0 / 3 * 1s, [&] { order.push_back("scene"); });
  });
  advance(2s);
  EXPECT_EQ(order, (std::vector<std::string>{"late", "early", "scene"}));
}

TEST_F(SchedulerTest, CallbacksDueInOneFrameRunInDueTimeOrder) {
  std::vector<int> order;
  // Both fall due within frame 6 (100 000 us): the one started second is due first.
  scene().after(0.099s, [&] { order.push_back(1); });
  scene().after(0.085s, [&] { order.push_back(2); });
  stepFrames(5);
  EXPECT_TRUE(order.empty());
  stepFrames(1);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(SchedulerTest, ACallbackStartedWithNoDelayInsideACallbackRunsInTheSameFrame) {
  std::vector<int> order;
  scene().after(0.5s, [&] {
    order.push_back(1);
    scene().after(0s, [&] { order.push_back(2); });
  });
  stepFrames(30);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(SchedulerTest, ACallbackKeepsRunningWhileItsNodeIsHidden) {
  auto& node = scene().add<Node>();
  node.setVisible(false);
  bool ran = false;
  node.after(0.5s, [&] { ran = true; });
  advance(0.5s);
  EXPECT_TRUE(ran);
}

TEST_F(SchedulerTest, CallbacksOfANodeNotYetInASceneStartCountingWhenItJoins) {
  auto loose = std::make_unique<Node>();
  auto& grandchild = loose->add<Node>();
  bool ran = false;
  grandchild.after(1s, [&] { ran = true; });
  advance(3s);
  EXPECT_FALSE(ran);
  scene().addChild(std::move(loose));
  stepFrames(59);
  EXPECT_FALSE(ran);
  stepFrames(1);
  EXPECT_TRUE(ran);
}

TEST_F(SchedulerTest, AnUpdateOfANodeNotYetInASceneStartsWhenItJoins) {
  auto loose = std::make_unique<Node>();
  int calls = 0;
  loose->onUpdate([&] { ++calls; });
  stepFrames(3);
  scene().addChild(std::move(loose));
  stepFrames(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, WithinAFrameCallbacksRunBeforeActionsAndActionsBeforeUpdates) {
  auto& node = scene().add<Node>();
  node.run(engine::MoveTo{1s, {60, 0}});  // one unit a frame
  float seenByCallback = -1, seenByUpdate = -1;
  node.after(0.5s, [&] { seenByCallback = node.position().x; });
  stepFrames(29);
  node.onUpdate([&] {
    if (seenByUpdate < 0) seenByUpdate = node.position().x;
  });
  stepFrames(1);
  EXPECT_NEAR(seenByCallback, 29, 1e-3);
  EXPECT_NEAR(seenByUpdate, 30, 1e-3);
}

TEST_F(SchedulerTest, PauseFreezesCallbacksAndResumeContinuesThemExactly) {
  int fired = -1;
  std::int64_t frame = 0;
  scene().after(1s, [&] { fired = static_cast<int>(frame); });
  auto run = [&](std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i, ++frame) engine.step();
  };
  run(30);
  scene().pause();
  run(100);
  scene().resume();
  run(29);
  EXPECT_EQ(fired, -1);
  run(1);
  EXPECT_EQ(fired, 30 + 100 + 29);
}

TEST_F(SchedulerTest, ACallbackThatPausesTheSceneFreezesTheOnesDueAfterItInTheSameFrame) {
  std::vector<int> order;
  scene().after(0.5s, [&] {
    order.push_back(1);
    scene().pause();
  });
  scene().after(0.5s, [&] { order.push_back(2); });
  advance(1s);
  EXPECT_EQ(order, (std::vector<int>{1}));
  scene().resume();
  stepFrames(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(SchedulerTest, AnUpdateRunsOncePerFrameUntilSwitchedOffAndFreezesWithThePause) {
  auto& node = scene().add<Node>();
  int calls = 0;
  node.onUpdate([&] {
    if (++calls == 10) node.stopUpdate();
  });
  stepFrames(5);
  EXPECT_EQ(calls, 5);
  scene().pause();
  stepFrames(5);
  EXPECT_EQ(calls, 5);
  scene().resume();
  stepFrames(20);
  EXPECT_EQ(calls, 10);
}

TEST_F(SchedulerTest, RemovingANodeEndsTheUpdatesOfItsWholeSubtree) {
  auto& parent = scene().add<Node>();
  auto& child = parent.add<Node>();
  int calls = 0;
  child.onUpdate([&] { ++calls; });
  stepFrames(2);
  parent.removeFromParent();
  stepFrames(2);
  EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, AnUpdateThatRemovesALaterNodeStopsThatNodesUpdate) {
  auto& first = scene().add<Node>();
  auto& second = scene().add<Node>();
  int secondCalls = 0;
  first.onUpdate([&] {
    first.stopUpdate();
    second.removeFromParent();
  });
  second.onUpdate([&] { ++secondCalls; });
  stepFrames(3);
  EXPECT_EQ(secondCalls, 0);
}

}  // namespace
}  // namespace enginetest
