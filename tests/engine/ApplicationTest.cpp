// The application object, the error boundary and the log: listeners per event name, the platform's
// background and foreground relayed, scenes entered by name, errors reported while the loop goes on, log
// lines joined by a TAB and traced.

#include <functional>

#include "EngineTest.h"
#include "engine/app/Application.h"
#include "engine/input/Button.h"

namespace enginetest {
namespace {

class TestApp : public engine::Application {
 public:
  void run() override {}
};

class ApplicationTest : public EngineTest {
 protected:
  TestApp application;
};

TEST_F(ApplicationTest, IsReachableAsTheGlobalApplicationObject) { EXPECT_EQ(engine::app, &application); }

TEST_F(ApplicationTest, RelaysBackgroundAndForegroundToTheListenersOfThatEventInOrder) {
  std::vector<std::string> heard;
  application.addEventListener("APP_ENTER_BACKGROUND_EVENT", [&] { heard.push_back("bg 1"); });
  application.addEventListener("APP_ENTER_FOREGROUND_EVENT", [&] { heard.push_back("fg"); });
  application.addEventListener("APP_ENTER_BACKGROUND_EVENT", [&] {
    heard.push_back(sound.suspended ? "bg 2 suspended" : "bg 2 sounding");
  });
  engine.enterBackground();
  engine.enterForeground();
  EXPECT_EQ(heard, (std::vector<std::string>{"bg 1", "bg 2 suspended", "fg"}));
}

TEST_F(ApplicationTest, AListenerAddedDuringAnEventWaitsForTheNextOne) {
  int calls = 0;
  application.addEventListener("APP_ENTER_BACKGROUND_EVENT", [&] {
    application.addEventListener("APP_ENTER_BACKGROUND_EVENT", [&] { ++calls; });
  });
  engine.enterBackground();
  EXPECT_EQ(calls, 0);
  engine.enterBackground();
  EXPECT_EQ(calls, 1);
}

TEST_F(ApplicationTest, EntersARegisteredSceneByNameAtOnce) {
  int built = 0;
  application.registerScene("home1", [&] {
    ++built;
    return std::make_unique<engine::Scene>("home1");
  });
  engine.dispatch([&] { application.enterScene("home1"); });
  EXPECT_EQ(built, 1);
  EXPECT_EQ(scene().name(), "home1");
  EXPECT_EQ(events().back(), "scene home1");
}

TEST_F(ApplicationTest, MakesARegisteredSceneByNameWithoutShowingIt) {
  application.registerScene("shut", [] { return std::make_unique<engine::Scene>("shut"); });
  EXPECT_TRUE(application.hasScene("shut"));
  EXPECT_FALSE(application.hasScene("know"));
  auto made = application.makeScene("shut");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name(), "shut");
  EXPECT_EQ(scene().name(), "TestScene");
}

TEST_F(ApplicationTest, EnteringAnUnknownSceneIsAReportedError) {
  engine.dispatch([&] { application.enterScene("nowhere"); });
  EXPECT_EQ(errors, (std::vector<std::string>{"no scene named nowhere"}));
  EXPECT_EQ(scene().name(), "TestScene");
}

// --- Error boundary: the same throwing game code at every kind of dispatch

class ErrorBoundary;
using Work = std::function<void()>;

struct BoundaryCase {
  const char* name;
  void (*dispatchTo)(ErrorBoundary&, Work work);  // makes the engine run `work` at one kind of dispatch
};

class ErrorBoundary : public ApplicationTest, public ::testing::WithParamInterface<BoundaryCase> {
 public:
  engine::Scene& running() { return scene(); }
  engine::Engine& eng() { return engine; }
  TestApp& theApp() { return application; }
  FakeAssets& fakeAssets() { return assets; }
  void runFrames(int n) { stepFrames(n); }
  void tapAt(engine::Vec2 p) { tap(p); }
};

TEST_P(ErrorBoundary, ReportsTheMessageAndTheLoopGoesOn) {
  GetParam().dispatchTo(*this, [] { throw engine::Error("boom"); });
  bool later = false;
  scene().after(0.1s, [&] { later = true; });
  stepFrames(6);
  EXPECT_EQ(errors, (std::vector<std::string>{"boom"}));
  EXPECT_TRUE(later);
}

void fromCallback(ErrorBoundary& t, Work work) {
  t.running().after(0s, work);
  t.runFrames(1);
}
void fromUpdate(ErrorBoundary& t, Work work) {
  auto& node = t.running().add<engine::Node>();
  node.onUpdate([&node, work] {
    node.stopUpdate();
    work();
  });
  t.runFrames(1);
}
void fromTouch(ErrorBoundary& t, Work work) {
  auto& node = t.running().addChild(makeBox({0, 0, 10, 10}));
  node.setTouchEnabled(true);
  node.onTouchBegan = [work](const engine::Touch&) {
    work();
    return engine::TouchClaim::Take;
  };
  t.tapAt({5, 5});
}
void fromClick(ErrorBoundary& t, Work work) {
  t.fakeAssets().images["b.png"] = {10, 10};
  auto& button = t.running().add<engine::Button>("b.png");
  button.setPosition(5, 5);
  button.onClick = [work](engine::Vec2) { work(); };
  t.tapAt({5, 5});
}
void fromKey(ErrorBoundary& t, Work work) {
  t.running().setKeyEnabled(true);
  t.running().onKey = [work](engine::Key) { work(); };
  t.eng().key(engine::Key::Back);
}
void fromAlertAnswer(ErrorBoundary& t, Work work) {
  t.eng().alerts().show({"t", "m", "1", "2"}, [work](int) { work(); });
  t.eng().alerts().answer(1);
}
void fromAppEvent(ErrorBoundary& t, Work work) {
  t.theApp().addEventListener("APP_ENTER_FOREGROUND_EVENT", work);
  t.eng().enterForeground();
}
void fromSceneConstructorInAHandler(ErrorBoundary& t, Work work) {
  struct Broken : engine::Scene {
    explicit Broken(const Work& w) : Scene("Broken") { w(); }
  };
  t.running().after(0s, [&t, work] { t.eng().director().replaceScene(std::make_unique<Broken>(work)); });
  t.runFrames(1);
}

INSTANTIATE_TEST_SUITE_P(
    App, ErrorBoundary,
    ::testing::Values(BoundaryCase{"DelayedCallback", fromCallback},
                      BoundaryCase{"PerFrameUpdate", fromUpdate}, BoundaryCase{"TouchBegan", fromTouch},
                      BoundaryCase{"Click", fromClick}, BoundaryCase{"BackKey", fromKey},
                      BoundaryCase{"AlertAnswer", fromAlertAnswer}, BoundaryCase{"AppEvent", fromAppEvent},
                      BoundaryCase{"SceneConstructorCalledFromAHandler", fromSceneConstructorInAHandler}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplicationTest, AnErrorInOneListenerStillLetsTheNextRun) {
  bool second = false;
  application.addEventListener("APP_ENTER_BACKGROUND_EVENT", [] { throw std::runtime_error("first"); });
  application.addEventListener("APP_ENTER_BACKGROUND_EVENT", [&] { second = true; });
  engine.enterBackground();
  EXPECT_EQ(errors, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(second);
}

TEST(ErrorReport, AnEngineErrorCarriesTheStackTraceWhereItWasRaisedAndOtherErrorsNone) {
  std::vector<std::pair<std::string, std::string>> reports;
  engine::setErrorHandler([&](const std::string& m, const std::string& t) { reports.emplace_back(m, t); });
  engine::guarded([] { throw engine::Error("with trace"); });
  engine::guarded([] { throw std::out_of_range("plain"); });
  engine::guarded([] { throw 42; });
  engine::setErrorHandler(nullptr);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].first, "with trace");
  EXPECT_FALSE(reports[0].second.empty());
  EXPECT_EQ(reports[1], (std::pair<std::string, std::string>{"plain", ""}));
  EXPECT_EQ(reports[2], (std::pair<std::string, std::string>{"unknown error", ""}));
}

TEST(ErrorReport, WithoutAHandlerGoesToStandardError) {
  ::testing::internal::CaptureStderr();
  engine::guarded([] { throw std::runtime_error("nobody listens"); });
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("nobody listens"), std::string::npos);
}

// --- Log and trace

TEST_F(EngineTest, ALogCallWithTwoItemsWritesThemOnOneLineJoinedByATab) {
  engine::log("金色", "解锁");
  engine::log("跳到学习页面");
  EXPECT_EQ(logs, (std::vector<std::string>{"金色\t解锁", "跳到学习页面"}));
  EXPECT_EQ(events().back(), "log 跳到学习页面");
  EXPECT_EQ(events()[events().size() - 2], "log 金色\t解锁");
}

TEST_F(EngineTest, TraceLinesCarryTheEngineClockToThreeDecimals) {
  stepFrames(61);
  engine::log("x");
  EXPECT_EQ(traces.back(), "t=1.017 log x");
}

TEST_F(EngineTest, AnExitRequestIsRememberedAndTracedOnce) {
  engine.requestExit();
  engine.requestExit();
  EXPECT_TRUE(engine.exitRequested());
  auto traced = events();
  EXPECT_EQ(std::count(traced.begin(), traced.end(), "exit"), 1);
}

TEST(Trace, WritesNothingWithoutASink) {
  engine::Trace trace;
  EXPECT_FALSE(trace.enabled());
  trace.write("nothing");  // and does not fail
}

}  // namespace
}  // namespace enginetest
