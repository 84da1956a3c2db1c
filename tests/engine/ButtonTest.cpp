// Push buttons: a click needs a touch that ends inside and never strayed 20 units from its start; the raw
// handler sees the same touch and runs before the click; the pressed state follows the finger.

#include "EngineTest.h"
#include "engine/input/Button.h"

namespace enginetest {
namespace {

using engine::Button;
using engine::Vec2;

class ButtonTest : public EngineTest {
 protected:
  ButtonTest() {
    assets.images["b.png"] = {100, 50};
    button = &scene().add<Button>("b.png");
    button->setPosition(200, 200);  // box 150..250 x 175..225
    button->onClick = [this](Vec2 p) { clicks.push_back(p); };
  }
  Button* button;
  std::vector<Vec2> clicks;
};

struct ClickCase {
  const char* name;
  std::vector<Vec2> path;  // down, moves..., up
  bool clicks;
};

class ClickRule : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickRule, ClicksOnlyForATouchThatEndsInsideAndMovedLessThanTwentyUnits) {
  const auto& path = GetParam().path;
  engine.touchDown(path.front());
  for (size_t i = 1; i + 1 < path.size(); ++i) engine.touchMove(path[i]);
  engine.touchUp(path.back());
  EXPECT_EQ(clicks.size(), GetParam().clicks ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ClickRule,
    ::testing::Values(ClickCase{"Tap", {{200, 200}, {200, 200}}, true},
                      ClickCase{"SmallWobble", {{200, 200}, {210, 205}, {215, 200}}, true},
                      ClickCase{"JustUnderTwenty", {{200, 200}, {219.9f, 200}}, true},
                      ClickCase{"TwentyExactly", {{200, 200}, {220, 200}}, false},
                      ClickCase{"StrayedAndCameBack", {{200, 200}, {230, 200}, {200, 200}}, false},
                      ClickCase{"EndsOutside", {{240, 200}, {252, 200}}, false},
                      ClickCase{"EndsOnTheEdge", {{240, 200}, {250, 200}}, true},
                      ClickCase{"LeftAndCameBackSlightly", {{245, 200}, {255, 200}, {248, 200}}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, AClickCarriesTheTouchPointWhereItEnded) {
  engine.touchDown({200, 200});
  engine.touchUp({205, 210});
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], (Vec2{205, 210}));
}

TEST_F(ButtonTest, TheRawHandlerSeesTheSameTouchAndRunsBeforeTheClick) {
  std::vector<std::string> order;
  button->onTouchBegan = [&](const engine::Touch&) {
    order.push_back("raw began");
    return engine::TouchClaim::Pass;  // the button claims whatever its raw handler answers
  };
  button->onTouchMoved = [&](const engine::Touch&) { order.push_back("raw moved"); };
  button->onTouchEnded = [&](const engine::Touch&) { order.push_back("raw ended"); };
  button->onClick = [&](Vec2) { order.push_back("click"); };
  drag({200, 200}, {205, 200}, 1);
  EXPECT_EQ(order, (std::vector<std::string>{"raw began", "raw moved", "raw ended", "click"}));
}

TEST_F(ButtonTest, ARawHandlerThatRemovesTheButtonPreventsTheClick) {
  button->onTouchEnded = [&](const engine::Touch&) { button->removeFromParent(); };
  tap({200, 200});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, ItClaimsTheTouchSoNodesBehindItAreNotOffered) {
  auto& behind = scene().addChild(makeBox({0, 0, 400, 400}), -1);
  behind.setTouchEnabled(true);
  bool offered = false;
  behind.onTouchBegan = [&](const engine::Touch&) {
    offered = true;
    return engine::TouchClaim::Take;
  };
  tap({200, 200});
  EXPECT_FALSE(offered);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonTest, ShowsPressedWhileTheTouchIsInside) {
  EXPECT_EQ(button->state(), engine::ButtonState::Normal);
  engine.touchDown({200, 200});
  EXPECT_EQ(button->state(), engine::ButtonState::Pressed);
  engine.touchMove({300, 200});
  EXPECT_EQ(button->state(), engine::ButtonState::Normal);
  engine.touchMove({210, 200});
  EXPECT_EQ(button->state(), engine::ButtonState::Pressed);
  engine.touchCancel();
  EXPECT_EQ(button->state(), engine::ButtonState::Normal);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, DrawsTheImageOfItsState) {
  assets.images["n.png"] = assets.images["p.png"] = {100, 50};
  auto& two = scene().add<Button>(engine::ButtonImages{"n.png", "p.png", "d.png"});
  two.setPosition(600, 200);
  engine.touchDown({600, 200});
  RecordingCanvas canvas;
  engine.draw(canvas);
  ASSERT_EQ(canvas.images.size(), 2u);
  EXPECT_EQ(canvas.images[0].path, "b.png");
  EXPECT_EQ(canvas.images[1].path, "p.png");
}

TEST_F(ButtonTest, DrawsTheLabelOfItsStateCentredOnIt) {
  button->setLabel(engine::ButtonState::Normal, {"Sans", 20}, "上");
  button->setLabel(engine::ButtonState::Pressed, {"Sans", 20}, "下");
  engine.touchDown({200, 200});
  RecordingCanvas canvas;
  engine.draw(canvas);
  ASSERT_EQ(canvas.texts.size(), 1u);
  EXPECT_EQ(canvas.texts[0].text, "下");
  // 10 x 20 text in the middle of the 100 x 50 button standing at (200, 200).
  EXPECT_EQ(canvas.texts[0].target.bounds(), (engine::Rect{195, 190, 10, 20}));
}

TEST_F(ButtonTest, ADisabledButtonClaimsNothingAndNeverClicks) {
  button->setEnabled(false);
  EXPECT_EQ(button->state(), engine::ButtonState::Disabled);
  tap({200, 200});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, EachStateHasItsOwnReplaceableLabel) {
  button->setLabel(engine::ButtonState::Normal, {"Sans", 20}, "上");
  button->setLabel(engine::ButtonState::Pressed, {"Sans", 20}, "下");
  button->setLabelText(engine::ButtonState::Normal, "左");
  EXPECT_EQ(button->labelText(engine::ButtonState::Normal), "左");
  EXPECT_EQ(button->labelText(engine::ButtonState::Pressed), "下");
  EXPECT_EQ(button->labelText(engine::ButtonState::Disabled), "");
  EXPECT_EQ(button->text(), "左");
}

}  // namespace
}  // namespace enginetest
