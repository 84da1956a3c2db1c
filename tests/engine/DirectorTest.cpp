// The director: one running scene, replaced at once or through a 0.8 s fade during which no input reaches
// either scene and further changes are ignored; changes asked in a handler wait for it to return.

#include "EngineTest.h"
#include "engine/input/Button.h"
#include "engine/scene/Sprite.h"

namespace enginetest {
namespace {

using engine::Node;
using engine::Scene;
using engine::Transition;

using Log = std::vector<std::string>;

// A screen that starts a 1 s timer in its constructor and says when it is destroyed (the log outlives the
// engine that destroys the last screen).
class Screen : public Scene {
 public:
  Screen(std::string name, std::shared_ptr<Log> log) : Scene(std::move(name)), log_(std::move(log)) {
    after(1s, [this] { log_->push_back(this->name() + " timer"); });
  }
  ~Screen() override { log_->push_back(name() + " gone"); }

 private:
  std::shared_ptr<Log> log_;
};

class DirectorTest : public EngineTest {
 protected:
  DirectorTest() { show(screen("A")); }
  std::unique_ptr<Screen> screen(std::string name) {
    return std::make_unique<Screen>(std::move(name), shared);
  }
  void replace(std::string name, Transition t) { engine.director().replaceScene(screen(std::move(name)), t); }
  Node& touchTarget(Scene& s, int& touches) {
    Node& node = s.addChild(makeBox({0, 0, 960, 640}));
    node.setTouchEnabled(true);
    node.onTouchBegan = [&touches](const engine::Touch&) {
      ++touches;
      return engine::TouchClaim::Take;
    };
    return node;
  }
  std::shared_ptr<Log> shared = std::make_shared<Log>();
  Log& log = *shared;
};

TEST_F(DirectorTest, AChangeAskedInAHandlerTakesEffectWhenItReturnsAndTheOldNodesStayValidUntilThen) {
  assets.images["b.png"] = {100, 100};
  auto& button = scene().add<engine::Button>("b.png");
  button.setPosition(100, 100);
  button.setTag("old");
  std::string seenInside;
  button.onClick = [&](engine::Vec2) {
    replace("B", Transition::None);
    seenInside = engine.director().runningScene()->name() + " " + button.tag();
    button.setTag("still here");
  };
  tap({100, 100});
  EXPECT_EQ(seenInside, "A old");
  EXPECT_EQ(scene().name(), "B");
  EXPECT_EQ(log, (Log{"A gone"}));
  EXPECT_EQ(events().back(), "scene B");
}

TEST_F(DirectorTest, AChangeAtOnceDropsTheOldScenesCallbacksAndTheNewOnesCountFromItsBuild) {
  advance(0.5s);
  scene().after(0.5s, [&] { replace("B", Transition::None); });
  advance(0.5s);  // A's own 1 s timer falls due in this very frame, before the change
  EXPECT_EQ(scene().name(), "B");
  stepFrames(59);
  EXPECT_EQ(log, (Log{"A timer", "A gone"}));
  stepFrames(1);
  EXPECT_EQ(log.back(), "B timer");
}

TEST_F(DirectorTest, AFadeLastsPointEightSecondsAndBlocksInputToBothScenes) {
  int oldTouches = 0, newTouches = 0, keys = 0;
  touchTarget(scene(), oldTouches);
  engine.dispatch([&] { replace("B", Transition::Fade); });
  EXPECT_EQ(events().back(), "scene B fade 0.8");
  Scene& incoming = scene();
  touchTarget(incoming, newTouches);
  incoming.setKeyEnabled(true);
  incoming.onKey = [&](engine::Key) { ++keys; };
  for (int frame = 1; frame < 48; ++frame) {
    engine.step();
    tap({10, 10});
    engine.key(engine::Key::Back);
  }
  EXPECT_EQ(oldTouches + newTouches + keys, 0);
  engine.step();
  tap({10, 10});
  engine.key(engine::Key::Back);
  EXPECT_EQ(newTouches, 1);
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(oldTouches, 0);
}

TEST_F(DirectorTest, WhenAFadeStartsTheOldSceneCountsAsLeftAndTheNewSceneRunsFromItsBuild) {
  bool oldCallback = false, oldUpdate = false;
  scene().after(0.1s, [&] { oldCallback = true; });
  engine.dispatch([&] {
    replace("B", Transition::Fade);
    scene().onUpdate([&] { oldUpdate = true; });
  });
  stepFrames(59);
  EXPECT_FALSE(oldCallback);
  EXPECT_FALSE(oldUpdate);
  EXPECT_EQ(log, (Log{"A gone"}));
  stepFrames(1);
  EXPECT_EQ(log.back(), "B timer");
}

TEST_F(DirectorTest, FurtherChangesDuringAFadeAreIgnored) {
  engine.dispatch([&] { replace("B", Transition::Fade); });
  stepFrames(10);
  engine.dispatch([&] { replace("C", Transition::Fade); });
  stepFrames(30);
  engine.dispatch([&] { replace("D", Transition::None); });
  stepFrames(20);
  EXPECT_EQ(scene().name(), "B");
  engine.dispatch([&] { replace("E", Transition::None); });
  EXPECT_EQ(scene().name(), "E");
}

TEST_F(DirectorTest, AFadeGoesToBlackOverTheOldSceneThenFromBlackOverTheNewOne) {
  assets.images["old.png"] = assets.images["new.png"] = {10, 10};
  scene().add<engine::Sprite>("old.png");
  auto next = screen("B");
  next->add<engine::Sprite>("new.png");
  engine.dispatch([&] { engine.director().replaceScene(std::move(next), Transition::Fade); });
  auto frameAt = [&](int frames) {
    stepFrames(frames);
    RecordingCanvas canvas;
    engine.draw(canvas);
    return canvas;
  };
  RecordingCanvas quarter = frameAt(12);
  ASSERT_EQ(quarter.images.size(), 1u);
  EXPECT_EQ(quarter.images[0].path, "old.png");
  ASSERT_EQ(quarter.fills.size(), 1u);
  EXPECT_NEAR(quarter.fills[0].a, 0.5f, 0.05f);
  RecordingCanvas threeQuarters = frameAt(24);
  ASSERT_EQ(threeQuarters.images.size(), 1u);
  EXPECT_EQ(threeQuarters.images[0].path, "new.png");
  ASSERT_EQ(threeQuarters.fills.size(), 1u);
  EXPECT_NEAR(threeQuarters.fills[0].a, 0.5f, 0.05f);
  EXPECT_TRUE(frameAt(12).fills.empty());
}

TEST_F(DirectorTest, PausingTheRunningSceneFreezesItAndResumingContinuesIt) {
  engine.director().pause();
  advance(5s);
  EXPECT_TRUE(log.empty());
  engine.director().resume();
  advance(1s);
  EXPECT_EQ(log, (Log{"A timer"}));
}

TEST_F(DirectorTest, AChangeAskedByAnAlertAnswerComesBeforeTheOldScenesNextFrame) {
  bool oldFrameRan = false;
  scene().onUpdate([&] { oldFrameRan = true; });
  engine.alerts().show({"t", "m", "YES", "NO"}, [&](int) { replace("B", Transition::None); });
  engine.alerts().answer(1);  // as a platform does, outside any frame
  engine.step();
  EXPECT_FALSE(oldFrameRan);
  EXPECT_EQ(scene().name(), "B");
}

TEST_F(DirectorTest, AnIgnoredChangeDropsItsSceneButNotTheNodesTheRunningHandlerRemoved) {
  auto& node = scene().add<Node>();
  node.setTag("puzzle");
  std::string seen;
  node.after(0.1s, [&] {
    node.removeFromParent();
    replace("B", Transition::None);
    replace("C", Transition::None);  // ignored: a change is already asked for
    seen = node.tag();               // the removed node lives until the callback returns
  });
  advance(0.5s);
  EXPECT_EQ(seen, "puzzle");
  EXPECT_EQ(scene().name(), "B");
}

TEST_F(DirectorTest, ADispatchNestedInAHandlerLeavesTheChangeToTheOuterOne) {
  auto& node = scene().add<Node>();
  node.setTag("old");
  std::string seen;
  node.after(0.1s, [&] {
    // A platform that answers an alert at once, inside the handler that opened it.
    engine.dispatch([&] { replace("B", Transition::None); });
    seen = engine.director().runningScene()->name() + " " + node.tag();
  });
  advance(0.5s);
  EXPECT_EQ(seen, "A old");
  EXPECT_EQ(scene().name(), "B");
}

TEST(DirectorShutdown, ScenesAreDestroyedWhileTheEngineIsStillThere) {
  bool engineThere = false;
  struct Watch : Scene {
    explicit Watch(bool& seen) : Scene("Watch"), seen_(seen) {}
    ~Watch() override { seen_ = engine::Engine::exists(); }
    bool& seen_;
  };
  {
    engine::Engine eng{engine::Platform{}};
    eng.dispatch([&] { eng.director().replaceScene(std::make_unique<Watch>(engineThere)); });
  }
  EXPECT_TRUE(engineThere);
}

}  // namespace
}  // namespace enginetest
