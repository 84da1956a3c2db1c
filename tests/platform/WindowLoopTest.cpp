// The game in a window (offscreen driver): mouse as the touch in design units, Escape as the back key,
// background and foreground, the engine's own alert dialog, and the run ending when the game asks.

#include <SDL.h>
#include <gtest/gtest.h>

#include <thread>

#include "Fixtures.h"
#include "engine/app/Engine.h"
#include "engine/app/Log.h"
#include "engine/input/Button.h"
#include "engine/platform/sdl/SdlPlatform.h"

using namespace std::chrono_literals;

namespace {

std::vector<std::string> logged;

void pushPlain(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

std::unique_ptr<engine::Scene> buildScene() {
  auto scene = std::make_unique<engine::Scene>("home1");
  scene->setKeyEnabled(true);
  scene->onKey = [](engine::Key) { engine::log("back"); };
  auto& ask = scene->add<engine::Button>("ask.png");
  ask.setPosition(engine::designWidth() / 2, 320);
  ask.onClick = [](engine::Vec2 p) {
    engine::log("click " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y)));
    engine::alerts().show({"退出", "确定吗", "YES", "NO"}, [](int b) {
      engine::log("answer " + std::to_string(b));
      engine::engine().requestExit();
    });
  };
  scene->after(0.1s, [] {
    pushPlain(SDL_APP_WILLENTERBACKGROUND);
    pushPlain(SDL_APP_DIDENTERFOREGROUND);
    fixtures::pushKey(SDLK_ESCAPE);
    fixtures::clickPixel(568, 320);  // the button, mid window
  });
  scene->after(0.3s, [] { fixtures::clickPixel(568 - 130, 640 - 228); });  // the dialog's first button
  return scene;
}

class WindowApp : public engine::Application {
 public:
  void run() override {
    addEventListener("APP_ENTER_BACKGROUND_EVENT", [] { engine::log("background"); });
    addEventListener("APP_ENTER_FOREGROUND_EVENT", [] { engine::log("foreground"); });
    engine::engine().resources().addSearchPath("res/");
    engine::director().replaceScene(buildScene());
  }
};

// Runs the application in a 1136 x 640 window of the offscreen driver, with the button's picture; the status.
template <class App>
int runInWindow() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  fixtures::TempFolder dir;
  fixtures::writePng(dir / "res/ask.png", 100, 60, {255, 0, 0, 255});
  engine::Options options;
  options.res = dir / "res";
  options.size = engine::Size{1136, 640};
  return engine::runWindowed(options, [] {
    auto app = std::make_unique<App>();
    app->run();
    return app;
  });
}

}  // namespace

TEST(WindowLoop, FeedsMouseKeysAndAppEventsToTheGameAndEndsWhenItAsks) {
  engine::setLogSink([](const std::string& line) { logged.push_back(line); });
  int status = runInWindow<WindowApp>();
  engine::setLogSink(nullptr);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(logged,
            (std::vector<std::string>{"background", "foreground", "back", "click 568 320", "answer 1"}));
}

namespace {

// A still screen: a callback due in 1 s, and a click pushed from another thread half-way there, while the
// loop sleeps.
class StillApp : public engine::Application {
 public:
  void run() override {
    engine::engine().resources().addSearchPath("res/");
    auto scene = std::make_unique<engine::Scene>("still");
    auto& button = scene->add<engine::Button>("ask.png");
    button.setPosition(engine::designWidth() / 2, 320);
    button.onClick = [](engine::Vec2) {
      logged.push_back("click " + std::to_string(engine::engine().frame()));
    };
    scene->after(1s, [] {
      logged.push_back("due " + std::to_string(engine::engine().frame()));
      engine::engine().requestExit();
    });
    engine::director().replaceScene(std::move(scene));
    tapper_ = std::thread([] {
      std::this_thread::sleep_for(500ms);
      fixtures::clickPixel(568, 320);
    });
  }
  ~StillApp() override { tapper_.join(); }

 private:
  std::thread tapper_;
};

}  // namespace

TEST(WindowLoop, SleepsThroughQuietFramesYetStepsEachAtItsTimeAndInputInItsOwnFrame) {
  logged.clear();
  auto start = std::chrono::steady_clock::now();
  int status = runInWindow<StillApp>();
  auto spent = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(status, 0);
  ASSERT_EQ(logged.size(), 2u);
  int clickFrame = std::stoi(logged[0].substr(6));
  EXPECT_GE(clickFrame, 27) << "the frames slept through were stepped before the click";
  EXPECT_LT(clickFrame, 60);
  EXPECT_EQ(logged[1], "due 60");
  EXPECT_GE(spent, 950ms) << "the callback came at its time, not early";
}
