// Quiet frames: how long a platform may sleep before the next frame that does something, exact to the frame,
// and never while an action, an update or a fade runs.

#include "EngineTest.h"
#include "engine/app/QuietFrames.h"

namespace enginetest {
namespace {

using QuietFramesTest = EngineTest;

TEST_F(QuietFramesTest, EndExactlyOnTheFrameWhereACallbackFallsDue) {
  struct Case {
    double startFrames;  // frames run before the callback is set, so frame starts fall on 16666 and 16667
    double delaySeconds;
  };
  const Case cases[] = {{0, 0}, {0, 1.0 / 60}, {0, 0.01},      {0, 0.5},
                        {0, 1}, {7, 2.345},    {31, 1.0 / 60}, {1, 3}};
  for (const Case& c : cases) {
    show(std::make_unique<engine::Scene>("TestScene"));
    stepFrames(static_cast<std::int64_t>(c.startFrames));
    bool ran = false;
    scene().after(engine::Seconds(c.delaySeconds), [&] { ran = true; });
    auto quiet = engine::quietFrames(engine);
    ASSERT_TRUE(quiet.has_value());
    SCOPED_TRACE(testing::Message() << c.startFrames << " frames, then " << c.delaySeconds
                                    << " s: " << *quiet);
    stepFrames(*quiet);
    EXPECT_FALSE(ran);
    EXPECT_EQ(engine::quietFrames(engine), 0);
    stepFrames(1);
    EXPECT_TRUE(ran);
  }
}

TEST_F(QuietFramesTest, AreEndlessWithNothingPendingOrWhileTheSceneIsPaused) {
  EXPECT_EQ(engine::quietFrames(engine), std::nullopt);
  scene().after(1s, [] {});
  scene().pause();
  EXPECT_EQ(engine::quietFrames(engine), std::nullopt);
  scene().resume();
  EXPECT_EQ(engine::quietFrames(engine), 59);
}

TEST_F(QuietFramesTest, NoneWhileAnActionOrAnUpdateRunsEvenOnAHiddenNode) {
  auto& node = scene().add<engine::Node>();
  node.run(engine::ScaleTo{0.5s, 2});
  EXPECT_EQ(engine::quietFrames(engine), 0);
  advance(1s);
  EXPECT_EQ(engine::quietFrames(engine), std::nullopt);
  auto& hidden = scene().add<engine::Node>().add<engine::Node>();
  hidden.parent()->setVisible(false);
  hidden.onUpdate([] {});
  EXPECT_EQ(engine::quietFrames(engine), 0);
  hidden.onUpdate(nullptr);
  EXPECT_EQ(engine::quietFrames(engine), std::nullopt);
}

TEST_F(QuietFramesTest, NoneWhileAFadeRuns) {
  engine.dispatch([&] {
    engine.director().replaceScene(std::make_unique<engine::Scene>("Next"), engine::Transition::Fade);
  });
  EXPECT_EQ(engine::quietFrames(engine), 0);
  advance(engine::Director::kFadeDuration);
  EXPECT_EQ(engine::quietFrames(engine), std::nullopt);
}

}  // namespace
}  // namespace enginetest
