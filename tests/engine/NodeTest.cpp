// Nodes and geometry: anchors, bounding boxes, world transforms, the edge rule, drawing order, hidden
// subtrees and clipping.

#include <algorithm>

#include "EngineTest.h"
#include "engine/scene/Clip.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/Line.h"
#include "engine/scene/Sprite.h"

namespace enginetest {
namespace {

using engine::Node;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void expectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// --- Bounding boxes

struct BoxCase {
  const char* name;
  bool sprite;  // a sprite stands by its centre, a plain node by its origin
  float scaleX, scaleY;
  Rect expected;  // for a 40 x 20 content at (100, 200)
};

class BoundingBox : public EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBox, IsTheScaledContentAroundTheAnchorInTheParentsSpace) {
  assets.images["pic.png"] = {40, 20};
  const BoxCase& c = GetParam();
  std::unique_ptr<Node> node = c.sprite ? std::make_unique<Sprite>("pic.png") : std::make_unique<Node>();
  node->setContentSize({40, 20});
  node->setPosition(100, 200);
  node->setScaleX(c.scaleX);
  node->setScaleY(c.scaleY);
  node->setRotation(30);  // rotation is ignored by the box
  expectRect(scene().addChild(std::move(node)).boundingBox(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, BoundingBox,
    ::testing::Values(BoxCase{"PlainNodeByOrigin", false, 1, 1, {100, 200, 40, 20}},
                      BoxCase{"SpriteByCentre", true, 1, 1, {80, 190, 40, 20}},
                      BoxCase{"SpriteScaledIndependently", true, 2, 0.5f, {60, 195, 80, 10}},
                      BoxCase{"PlainNodeScaledGrowsUpAndRight", false, 3, 2, {100, 200, 120, 40}},
                      BoxCase{"SpriteMirrored", true, -1, 1, {80, 190, 40, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoundingBox, OfASpriteIsItsImageSize) {
  assets.images["pic.png"] = {40, 20};
  EXPECT_EQ(scene().add<Sprite>("pic.png").contentSize(), (engine::Size{40, 20}));
}

// --- Edge rule

struct EdgeCase {
  Vec2 point;
  bool inside;
};

class PointInRect : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(PointInRect, CountsEdgesAndCornersAsInside) {
  Rect r{10, 20, 30, 40};  // x 10..40, y 20..60
  EXPECT_EQ(r.contains(GetParam().point), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Geometry, PointInRect,
                         ::testing::Values(EdgeCase{{10, 20}, true}, EdgeCase{{40, 60}, true},
                                           EdgeCase{{10, 40}, true}, EdgeCase{{25, 60}, true},
                                           EdgeCase{{25, 40}, true}, EdgeCase{{9.99f, 40}, false},
                                           EdgeCase{{40.01f, 40}, false}, EdgeCase{{25, 19.99f}, false},
                                           EdgeCase{{25, 60.01f}, false}));

// --- World transforms

TEST_F(EngineTest, ChildrenArePlacedFromTheLowerLeftCornerOfTheirParentsContent) {
  assets.images["pic.png"] = {40, 20};
  auto& parent = scene().add<Sprite>("pic.png");
  parent.setPosition(100, 100);  // content from (80, 90)
  auto& child = parent.add<Node>();
  child.setPosition(5, 5);
  expectNear(child.toWorld({0, 0}), {85, 95});
}

TEST_F(EngineTest, PositiveRotationTurnsClockwiseOnScreen) {
  auto& parent = scene().add<Node>();
  parent.setPosition(100, 100);
  parent.setRotation(90);
  auto& child = parent.add<Node>();
  child.setPosition(10, 0);  // to the right of the parent: a clockwise quarter turn puts it below
  expectNear(child.toWorld({0, 0}), {100, 90});
}

TEST_F(EngineTest, WorldTransformComposesScaleAndPositionDownTheTree) {
  auto& outer = scene().add<Node>();
  outer.setPosition(100, 50);
  outer.setScaleX(2);
  outer.setScaleY(3);
  auto& inner = outer.add<Node>();
  inner.setPosition(10, 10);
  inner.setScale(0.5f);
  Vec2 world = inner.toWorld({4, 4});
  expectNear(world, {100 + 2 * (10 + 2), 50 + 3 * (10 + 2)});
  expectNear(inner.toLocal(world), {4, 4});
}

TEST_F(EngineTest, WorldBoundingBoxFollowsTheAncestorsTransform) {
  auto& outer = scene().add<Node>();
  outer.setPosition(100, 50);
  outer.setScale(2);
  auto& box = outer.addChild(makeBox({10, 10, 20, 5}));
  expectRect(box.worldBoundingBox(), {120, 70, 40, 10});
}

// --- Drawing order

engine::DrawState drawStateOf(const Node& root, const Node& node) {
  for (const auto& item : engine::drawList(root)) {
    if (item.node == &node) return item.state;
  }
  ADD_FAILURE() << "node not drawn";
  return {};
}

std::vector<std::string> drawnTags(const Node& root) {
  std::vector<std::string> tags;
  for (const auto& item : engine::drawList(root)) {
    if (!item.node->tag().empty()) tags.push_back(item.node->tag());
  }
  return tags;
}

Node& tagged(Node& parent, std::string tag, int localZ = 0) {
  auto node = std::make_unique<Node>();
  node->setTag(std::move(tag));
  return parent.addChild(std::move(node), localZ);
}

TEST_F(EngineTest, ChildrenDrawInLocalZOrderThenInsertionOrderAndNegativeZBeforeTheParent) {
  Node& parent = tagged(scene(), "parent");
  tagged(parent, "a", 1);
  tagged(parent, "b", 0);
  tagged(parent, "c", -1);
  tagged(parent, "d", 1);
  tagged(parent, "e", 0);
  EXPECT_EQ(drawnTags(scene()), (std::vector<std::string>{"c", "parent", "b", "e", "a", "d"}));
}

TEST_F(EngineTest, ChangingLocalZReordersSiblings) {
  tagged(scene(), "a");
  Node& b = tagged(scene(), "b");
  tagged(scene(), "c");
  b.setLocalZ(5);
  EXPECT_EQ(drawnTags(scene()), (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(EngineTest, GlobalZDrawsInFrontOfEveryLowerValueAndTiesKeepTreeOrder) {
  Node& front = tagged(scene(), "front");
  tagged(front, "frontChild");
  Node& deep = tagged(tagged(scene(), "holder", 5), "deep");
  Node& raised = tagged(scene(), "raised");
  tagged(scene(), "last");
  front.setGlobalZ(1);
  raised.setGlobalZ(1);
  deep.setGlobalZ(-1);
  // The child of a raised node keeps global z 0: only the node itself moves. At global z 0 the tree order
  // stands: "holder" has local z 5, so it comes after "last".
  EXPECT_EQ(drawnTags(scene()),
            (std::vector<std::string>{"deep", "frontChild", "last", "holder", "front", "raised"}));
}

TEST_F(EngineTest, HiddenNodesAndTheirSubtreesAreNotDrawn) {
  Node& hidden = tagged(scene(), "hidden");
  tagged(hidden, "under");
  Node& raised = tagged(hidden, "raisedUnder");
  raised.setGlobalZ(9);  // global z does not lift a node out of a hidden subtree
  tagged(scene(), "shown");
  hidden.setVisible(false);
  EXPECT_EQ(drawnTags(scene()), (std::vector<std::string>{"shown"}));
}

TEST_F(EngineTest, OpacityMultipliesDownTheTree) {
  Node& outer = tagged(scene(), "outer");
  outer.setOpacity(51);  // 0.2
  Node& inner = tagged(outer, "inner");
  inner.setOpacity(128);
  EXPECT_NEAR(drawStateOf(scene(), inner).alpha, 0.2f * 128 / 255, 1e-4f);
}

TEST_F(EngineTest, AClipNarrowsTheDrawingOfItsDescendantsEvenWhenGlobalZMovesThem) {
  auto& clip = scene().add<engine::Clip>(engine::Size{100, 50});
  clip.setPosition(10, 20);
  auto& inner = clip.add<engine::Clip>(engine::Size{100, 100});
  inner.setPosition(50, 0);
  Node& deep = tagged(inner, "deep");
  deep.setGlobalZ(3);
  Node& outside = tagged(scene(), "outside");
  auto deepClip = drawStateOf(scene(), deep).clip;
  ASSERT_TRUE(deepClip);
  expectRect(*deepClip, {60, 20, 50, 50});
  EXPECT_FALSE(drawStateOf(scene(), outside).clip);
  EXPECT_FALSE(drawStateOf(scene(), clip).clip);
}

TEST_F(EngineTest, ASpriteDrawsItsImageOverItsBoxInWorldSpace) {
  assets.images["pic.png"] = {40, 20};
  auto& sprite = scene().add<Sprite>("pic.png");
  sprite.setPosition(100, 100);
  RecordingCanvas canvas;
  engine.draw(canvas);
  ASSERT_EQ(canvas.images.size(), 1u);
  EXPECT_EQ(canvas.images[0].path, "pic.png");
  expectRect(canvas.images[0].target.bounds(), {80, 90, 40, 20});
}

TEST_F(EngineTest, ALineDrawsBetweenItsEndsWithItsWidthAndColourUnderItsAncestorsOpacity) {
  auto& parent = scene().add<Node>();
  parent.setPosition(100, 100);
  parent.setOpacity(51);
  parent.add<engine::Line>(Vec2{10, 0}, Vec2{50, 20}, engine::Color{1, 0, 0, 1}, 4.f);
  RecordingCanvas canvas;
  engine.draw(canvas);
  ASSERT_EQ(canvas.lines.size(), 1u);
  expectNear(canvas.lines[0].from, {110, 100});
  expectNear(canvas.lines[0].to, {150, 120});
  EXPECT_EQ(canvas.lines[0].width, 4);
  EXPECT_NEAR(canvas.lines[0].color.a, 0.2f, 1e-4f);
}

}  // namespace
}  // namespace enginetest
