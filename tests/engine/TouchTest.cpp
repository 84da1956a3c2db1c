// Touch dispatch: single touch, offered front to back to shown touch-enabled nodes, the claimer alone gets
// the moves, the end or the cancel; no input while an alert is open.

#include "EngineTest.h"
#include "engine/scene/Clip.h"
#include "engine/scene/Sprite.h"

namespace enginetest {
namespace {

using engine::Node;
using engine::Touch;
using engine::TouchClaim;
using engine::Vec2;

// A node that records what it hears of touches, tagged with its name.
struct Listener {
  std::vector<std::string>* log;
  std::string name;
  TouchClaim answer = TouchClaim::Take;

  void attach(Node& node) const {
    node.setTouchEnabled(true);
    auto l = *this;
    node.onTouchBegan = [l](const Touch&) {
      l.log->push_back(l.name + " began");
      return l.answer;
    };
    node.onTouchMoved = [l](const Touch& t) {
      l.log->push_back(l.name + " moved " + std::to_string(static_cast<int>(t.point.x)));
    };
    node.onTouchEnded = [l](const Touch&) { l.log->push_back(l.name + " ended"); };
    node.onTouchCancelled = [l] { l.log->push_back(l.name + " cancelled"); };
  }
};

class TouchTest : public EngineTest {
 protected:
  Node& target(Node& parent, engine::Rect box, std::string name, TouchClaim answer = TouchClaim::Take) {
    Node& node = parent.addChild(makeBox(box));
    Listener{&heard, std::move(name), answer}.attach(node);
    return node;
  }
  using Log = std::vector<std::string>;
  Log heard;
};

TEST_F(TouchTest, TheClaimerGetsTheMovesAndTheEndOfItsTouch) {
  target(scene(), {0, 0, 100, 100}, "a");
  engine.touchDown({50, 50});
  engine.touchMove({300, 50});  // moves are delivered wherever they go
  engine.touchUp({400, 50});
  EXPECT_EQ(heard, (Log{"a began", "a moved 300", "a ended"}));
}

TEST_F(TouchTest, ANodeThatPassesGetsNothingMoreAndTheOfferGoesOnBehindIt) {
  target(scene(), {0, 0, 100, 100}, "back");
  target(scene(), {0, 0, 100, 100}, "front", TouchClaim::Pass);
  drag({50, 50}, {60, 50}, 1);
  EXPECT_EQ(heard, (Log{"front began", "back began", "back moved 60", "back ended"}));
}

TEST_F(TouchTest, TheOfferStopsAtTheFirstClaimer) {
  target(scene(), {0, 0, 100, 100}, "back");
  target(scene(), {0, 0, 100, 100}, "front");
  tap({50, 50});
  EXPECT_EQ(heard, (Log{"front began", "front ended"}));
}

TEST_F(TouchTest, AnUnclaimedTouchDeliversNoMovesAndNoEnd) {
  target(scene(), {0, 0, 100, 100}, "a", TouchClaim::Pass);
  drag({50, 50}, {60, 60});
  EXPECT_EQ(heard, (Log{"a began"}));
}

TEST_F(TouchTest, ATouchOutsideEveryBoxReachesNoNode) {
  target(scene(), {0, 0, 100, 100}, "a");
  tap({100.5f, 50});
  EXPECT_TRUE(heard.empty());
}

TEST_F(TouchTest, ATouchOnTheBoxEdgeCountsAsInside) {
  target(scene(), {0, 0, 100, 100}, "a");
  tap({100, 100});
  EXPECT_EQ(heard, (Log{"a began", "a ended"}));
}

// --- Front-most first: the same two overlapping nodes, ordered in different ways

struct OrderCase {
  const char* name;
  int firstLocalZ, firstGlobalZ;  // the node added first
  int secondLocalZ, secondGlobalZ;
  const char* offeredFirst;
};

class OfferOrder : public TouchTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OfferOrder, GoesFromTheFrontMostInDrawingOrder) {
  const OrderCase& c = GetParam();
  Node& first = target(scene(), {0, 0, 100, 100}, "first");
  Node& second = target(scene(), {50, 50, 100, 100}, "second");
  first.setLocalZ(c.firstLocalZ), first.setGlobalZ(c.firstGlobalZ);
  second.setLocalZ(c.secondLocalZ), second.setGlobalZ(c.secondGlobalZ);
  tap({75, 75});
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), std::string(c.offeredFirst) + " began");
}

INSTANTIATE_TEST_SUITE_P(Touch, OfferOrder,
                         ::testing::Values(OrderCase{"LaterAddedIsInFront", 0, 0, 0, 0, "second"},
                                           OrderCase{"HigherLocalZIsInFront", 1, 0, 0, 0, "first"},
                                           OrderCase{"HigherGlobalZIsInFront", 0, 1, 5, 0, "first"},
                                           OrderCase{"GlobalZBeatsLocalZ", 9, 0, 0, 1, "second"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchTest, AChildIsOfferedATouchBeforeTheParentItDrawsOver) {
  Node& parent = target(scene(), {0, 0, 200, 200}, "parent");
  target(parent, {0, 0, 50, 50}, "child");
  target(parent, {0, 0, 50, 50}, "under", TouchClaim::Take).setLocalZ(-1);
  tap({10, 10});
  EXPECT_EQ(heard, (Log{"child began", "child ended"}));
}

// --- Who is offered a touch at all

TEST_F(TouchTest, HiddenNodesAndNodesUnderAHiddenAncestorAreNotOffered) {
  target(scene(), {0, 0, 100, 100}, "back");
  Node& hidden = target(scene(), {0, 0, 100, 100}, "hidden");
  Node& holder = scene().add<Node>();
  target(holder, {0, 0, 100, 100}, "underHidden");
  hidden.setVisible(false);
  holder.setVisible(false);
  tap({50, 50});
  EXPECT_EQ(heard, (Log{"back began", "back ended"}));
}

TEST_F(TouchTest, ANodeWithTouchOffIsNotOffered) {
  target(scene(), {0, 0, 100, 100}, "back");
  target(scene(), {0, 0, 100, 100}, "off").setTouchEnabled(false);
  tap({50, 50});
  EXPECT_EQ(heard, (Log{"back began", "back ended"}));
}

class Container : public TouchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Container, WithTouchOnIsOfferedTouchesOnItsShownDescendants) {
  Node& container = GetParam() ? scene().add<engine::Layer>() : scene().add<Node>();
  Listener{&heard, "container"}.attach(container);
  container.setPosition(100, 100);
  Node& holder = container.add<Node>();  // plain, size 0: its own child counts
  holder.addChild(makeBox({0, 0, 50, 50}));
  container.addChild(makeBox({200, 0, 50, 50})).setVisible(false);
  tap({125, 125});  // on the grandchild
  tap({325, 125});  // on the hidden child
  tap({180, 125});  // between them
  EXPECT_EQ(heard, (Log{"container began", "container ended"}));
}

INSTANTIATE_TEST_SUITE_P(Touch, Container, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Layer" : "PlainNode"; });

TEST_F(TouchTest, ClippingNarrowsOnlyTheDrawingNotTheTouch) {
  auto& clip = scene().add<engine::Clip>(engine::Size{100, 100});
  target(clip, {150, 0, 50, 50}, "outsideTheClip");
  tap({175, 25});
  EXPECT_EQ(heard, (Log{"outsideTheClip began", "outsideTheClip ended"}));
}

TEST_F(TouchTest, TouchPointsAreInWorldCoordinates) {
  Node& parent = scene().add<Node>();
  parent.setPosition(100, 100);
  parent.setScale(2);
  Node& child = parent.addChild(makeBox({10, 10, 10, 10}));  // world box 120..140
  child.setTouchEnabled(true);
  Vec2 began;
  child.onTouchBegan = [&](const Touch& t) {
    began = t.point;
    return TouchClaim::Take;
  };
  tap({119, 130});
  EXPECT_EQ(began, (Vec2{}));
  tap({130, 139});
  EXPECT_EQ(began, (Vec2{130, 139}));
}

// --- Cancel, single touch, removal

TEST_F(TouchTest, ACancelReachesTheClaimerAndNoEndFollows) {
  target(scene(), {0, 0, 100, 100}, "a");
  engine.touchDown({50, 50});
  engine.touchCancel();
  engine.touchUp({50, 50});
  EXPECT_EQ(heard, (Log{"a began", "a cancelled"}));
}

TEST_F(TouchTest, ASecondFingerIsIgnoredWhileOneIsDown) {
  target(scene(), {0, 0, 100, 100}, "a");
  target(scene(), {200, 0, 100, 100}, "b");
  engine.touchDown({50, 50});
  engine.touchDown({250, 50});
  engine.touchUp({50, 50});
  tap({250, 50});
  EXPECT_EQ(heard, (Log{"a began", "a ended", "b began", "b ended"}));
}

TEST_F(TouchTest, AClaimerRemovedDuringItsTouchHearsNoMore) {
  Node& a = target(scene(), {0, 0, 100, 100}, "a");
  engine.touchDown({50, 50});
  a.after(0s, [&] { a.removeFromParent(); });
  stepFrames(1);
  engine.touchMove({60, 50});
  engine.touchUp({60, 50});
  EXPECT_EQ(heard, (Log{"a began"}));
}

TEST_F(TouchTest, ANodeRemovedByAnotherDuringTheOfferIsNotOffered) {
  Node& back = target(scene(), {0, 0, 100, 100}, "back");
  Node& front = scene().addChild(makeBox({0, 0, 100, 100}));
  front.setTouchEnabled(true);
  front.onTouchBegan = [&](const Touch&) {
    back.removeFromParent();
    return TouchClaim::Pass;
  };
  tap({50, 50});
  EXPECT_TRUE(heard.empty());
}

// --- Blocked input

TEST_F(TouchTest, NoTouchOrKeyReachesTheSceneWhileAnAlertIsOpen) {
  target(scene(), {0, 0, 100, 100}, "a");
  int keys = 0;
  scene().setKeyEnabled(true);
  scene().onKey = [&](engine::Key) { ++keys; };
  engine.alerts().show({"t", "m", "YES", "NO"}, [](int) {});
  tap({50, 50});
  engine.key(engine::Key::Back);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(keys, 0);
  engine.alerts().answer(2);
  tap({50, 50});
  engine.key(engine::Key::Back);
  EXPECT_EQ(heard, (Log{"a began", "a ended"}));
  EXPECT_EQ(keys, 1);
}

TEST_F(TouchTest, ATouchUnderWayWhenAnAlertOpensIsCancelledNotEnded) {
  target(scene(), {0, 0, 100, 100}, "a");
  engine.touchDown({50, 50});
  engine.alerts().show({"t", "m", "YES", "NO"}, [](int) {});
  engine.touchMove({60, 50});
  engine.touchUp({60, 50});
  EXPECT_EQ(heard, (Log{"a began", "a cancelled"}));
}

TEST_F(TouchTest, TheBackKeyReachesOnlyASceneThatSwitchedKeysOn) {
  std::vector<engine::Key> keys;
  scene().onKey = [&](engine::Key k) { keys.push_back(k); };
  engine.key(engine::Key::Back);
  EXPECT_TRUE(keys.empty());
  scene().setKeyEnabled(true);
  engine.key(engine::Key::Back);
  EXPECT_EQ(keys.size(), 1u);
}

}  // namespace
}  // namespace enginetest
