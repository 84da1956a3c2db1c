// Actions: linear in time, one property each, replaced per property from the current value, landing exactly,
// frozen by the scene's pause and ended with their node.

#include <functional>

#include "EngineTest.h"

namespace enginetest {
namespace {

using engine::Node;

using ActionTest = EngineTest;

// --- One table for the actions that interpolate a value

struct LinearCase {
  const char* name;
  std::function<void(Node&)> setUp;  // the value it starts from
  engine::Action action;             // lasting 1 s
  std::function<float(const Node&)> probe;
  float halfway, end;
};

class LinearAction : public EngineTest, public ::testing::WithParamInterface<LinearCase> {};

TEST_P(LinearAction, MovesLinearlyAndLandsExactlyOnItsTarget) {
  const LinearCase& c = GetParam();
  auto& node = scene().add<Node>();
  c.setUp(node);
  node.run(c.action);
  stepFrames(30);
  EXPECT_NEAR(c.probe(node), c.halfway, 1e-3f);
  stepFrames(30);
  EXPECT_EQ(c.probe(node), c.end);
  EXPECT_FALSE(node.hasActions());
  stepFrames(30);
  EXPECT_EQ(c.probe(node), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, LinearAction,
    ::testing::Values(
        LinearCase{"ScaleToMovesXScale", [](Node& n) { n.setScaleX(1), n.setScaleY(3); },
                   engine::ScaleTo{1s, 0.1f}, [](const Node& n) { return n.scaleX(); }, 0.55f, 0.1f},
        LinearCase{"ScaleToMovesYScaleFromItsOwnValue", [](Node& n) { n.setScaleX(1), n.setScaleY(3); },
                   engine::ScaleTo{1s, 0.1f}, [](const Node& n) { return n.scaleY(); }, 1.55f, 0.1f},
        LinearCase{"TurnToMakesTenWholeTurns", [](Node&) {}, engine::RotateTo{1s, 3600},
                   [](const Node& n) { return n.rotation(); }, 1800, 3600},
        LinearCase{"TurnToDoesNotTakeTheShortWayRound", [](Node& n) { n.setRotation(350); },
                   engine::RotateTo{1s, 10}, [](const Node& n) { return n.rotation(); }, 180, 10},
        LinearCase{"MoveToMovesX", [](Node& n) { n.setPosition(100, 50); }, engine::MoveTo{1s, {300, -50}},
                   [](const Node& n) { return n.position().x; }, 200, 300},
        LinearCase{"MoveToMovesY", [](Node& n) { n.setPosition(100, 50); }, engine::MoveTo{1s, {300, -50}},
                   [](const Node& n) { return n.position().y; }, 0, -50},
        LinearCase{"FadeOutFromTheCurrentOpacity", [](Node& n) { n.setOpacity(200); }, engine::FadeOut{1s},
                   [](const Node& n) { return static_cast<float>(n.opacity()); }, 100, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, TurnToItsOwnAngleDoesNotMove) {
  auto& node = scene().add<Node>();
  node.setRotation(3600);
  node.run(engine::RotateTo{1s, 3600});
  for (int i = 0; i < 60; ++i) {
    engine.step();
    ASSERT_EQ(node.rotation(), 3600);
  }
}

TEST_F(ActionTest, TurnToPassesThroughEveryTurnAtAnEvenPace) {
  auto& node = scene().add<Node>();
  node.run(engine::RotateTo{1s, 3600});
  std::vector<float> quarters;
  for (int q = 0; q < 4; ++q) {
    stepFrames(15);
    quarters.push_back(node.rotation());
  }
  EXPECT_EQ(quarters, (std::vector<float>{900, 1800, 2700, 3600}));
}

// --- Blink

TEST_F(ActionTest, BlinkHidesInTheFirstHalfOfEachCycleAndShowsInTheSecond) {
  auto& node = scene().add<Node>();
  node.run(engine::Blink{1s, 2});  // cycles of 0.5 s
  std::vector<bool> seen;
  for (int frame = 1; frame <= 60; ++frame) {
    engine.step();
    if (frame % 5 == 0) seen.push_back(node.visible());
  }
  // At 5, 10, ... 60 frames: hidden below 15 and from 30 to 44, shown from 15 to 29 and from 45.
  EXPECT_EQ(seen,
            (std::vector<bool>{false, false, true, true, true, false, false, false, true, true, true, true}));
  EXPECT_FALSE(node.hasActions());
}

struct BlinkEnd {
  const char* name;
  std::function<void(Node&)> interrupt;
};

class BlinkEnding : public EngineTest, public ::testing::WithParamInterface<BlinkEnd> {};

TEST_P(BlinkEnding, RestoresTheVisibilityItStartedWith) {
  for (bool startVisible : {true, false}) {
    auto& node = scene().add<Node>();
    node.setVisible(startVisible);
    node.run(engine::Blink{1s, 3});
    stepFrames(4);  // hidden now: the first half of the first cycle
    GetParam().interrupt(node);
    stepFrames(1);
    EXPECT_EQ(node.visible(), startVisible) << "starting " << (startVisible ? "shown" : "hidden");
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, BlinkEnding,
                         ::testing::Values(BlinkEnd{"AtItsEnd",
                                                    [](Node&) {
                                                      for (int i = 0; i < 60; ++i)
                                                        engine::Engine::current().step();
                                                    }},
                                           BlinkEnd{"WhenStopped", [](Node& n) { n.stopActions(); }},
                                           BlinkEnd{"WhenReplacedByAnotherBlinkThatEnds",
                                                    [](Node& n) {
                                                      n.run(engine::Blink{0s, 1});
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, BlinkRunsToTheEndAndRestoresVisibility) {
  auto& node = scene().add<Node>();
  node.run(engine::Blink{0.5s, 5});
  advance(0.5s);
  EXPECT_TRUE(node.visible());
  EXPECT_FALSE(node.hasActions());
}

// --- Several at once, replacement, pause, removal

TEST_F(ActionTest, SeveralActionsRunAtOnceEachOnItsOwnProperty) {
  auto& node = scene().add<Node>();
  node.run(engine::ScaleTo{1s, 2});
  node.run(engine::RotateTo{0.5s, 90});
  node.run(engine::MoveTo{1s, {60, 0}});
  node.run(engine::FadeOut{1s});
  advance(0.5s);
  EXPECT_FLOAT_EQ(node.scaleX(), 1.5f);
  EXPECT_EQ(node.rotation(), 90);
  EXPECT_FLOAT_EQ(node.position().x, 30);
  advance(0.5s);
  EXPECT_EQ(node.scaleX(), 2);
  EXPECT_EQ(node.position().x, 60);
  EXPECT_EQ(node.opacity(), 0);
}

TEST_F(ActionTest, ANewActionOnABusyPropertyReplacesItFromTheCurrentValue) {
  auto& node = scene().add<Node>();
  node.run(engine::RotateTo{1s, 360});
  node.run(engine::ScaleTo{1s, 3});
  advance(0.5s);  // rotation 180
  node.run(engine::RotateTo{1s, 0});
  advance(0.5s);
  EXPECT_FLOAT_EQ(node.rotation(), 90);  // halfway from 180 back to 0, the first turn forgotten
  EXPECT_EQ(node.scaleX(), 3);           // the other property kept its own action
  advance(0.5s);
  EXPECT_EQ(node.rotation(), 0);
}

TEST_F(ActionTest, ASecondTurnStartedAsTheFirstEndsContinuesFromItsTarget) {
  auto& star = scene().add<Node>();
  star.run(engine::RotateTo{1s, 3600});
  star.after(1s, [&] { star.run(engine::RotateTo{1s, 7200}); });
  advance(1.5s);
  EXPECT_FLOAT_EQ(star.rotation(), 5400);
  advance(0.5s);
  EXPECT_EQ(star.rotation(), 7200);
}

TEST_F(ActionTest, ActionsFreezeWhileTheSceneIsPausedAndContinueExactly) {
  auto& node = scene().add<Node>();
  node.run(engine::MoveTo{1s, {600, 0}});
  advance(0.25s);
  scene().pause();
  advance(3s);
  EXPECT_FLOAT_EQ(node.position().x, 150);
  scene().resume();
  advance(0.5s);
  EXPECT_FLOAT_EQ(node.position().x, 450);
  advance(0.25s);
  EXPECT_EQ(node.position().x, 600);
}

TEST_F(ActionTest, ActionsStopWhenTheirNodeIsRemoved) {
  auto& parent = scene().add<Node>();
  auto child = std::make_unique<Node>();
  Node& kept = *child;
  parent.addChild(std::move(child));
  kept.run(engine::MoveTo{1s, {100, 0}});
  advance(0.5s);
  parent.after(0s, [&] {
    parent.removeFromParent();
    EXPECT_FALSE(kept.hasActions());
  });
  stepFrames(1);
}

TEST_F(ActionTest, AnActionOnANodeNotYetInASceneStartsWhenItJoins) {
  auto loose = std::make_unique<Node>();
  loose->run(engine::MoveTo{1s, {100, 0}});
  advance(2s);
  Node& node = scene().addChild(std::move(loose));
  EXPECT_EQ(node.position().x, 0);
  advance(0.5s);
  EXPECT_FLOAT_EQ(node.position().x, 50);
  advance(0.5s);
  EXPECT_EQ(node.position().x, 100);
}

}  // namespace
}  // namespace enginetest
