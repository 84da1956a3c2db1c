// The window's input around a question and a second finger (offscreen driver): no key answers the engine's
// own dialog and none reaches the scene behind it, only its buttons answer; one touch at a time, whether
// the fingers are two fingers or the mouse and a finger.

#include <SDL.h>
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/app/Engine.h"
#include "engine/app/Log.h"
#include "engine/input/Button.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/scene/Sprite.h"

using namespace std::chrono_literals;
using fixtures::clickPixel;
using fixtures::pushKey;
using fixtures::pushMouse;

namespace {

constexpr int kWidth = 1136, kHeight = 640;  // one pixel is one design unit
std::vector<std::string> logged;

std::string at(engine::Vec2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(kHeight - p.y)); }

void pushFinger(Uint32 type, SDL_FingerID finger, int x, int y) {
  fixtures::pushFinger(type, finger, x, y, kWidth, kHeight);
}

// A scene that logs its back key and the touches on a piece that covers the whole screen, and runs `steps`
// 0.1 s apart; the run ends 0.1 s after the last.
std::unique_ptr<engine::Scene> buildScene(std::vector<std::function<void()>> steps) {
  auto scene = std::make_unique<engine::Scene>("home1");
  scene->setKeyEnabled(true);
  scene->onKey = [](engine::Key) { engine::log("back"); };
  auto& piece = scene->add<engine::Sprite>("piece.png");
  piece.setPosition(kWidth / 2, kHeight / 2);
  piece.setTouchEnabled(true);
  piece.onTouchBegan = [](const engine::Touch& t) {
    engine::log("began " + at(t.point));
    return engine::TouchClaim::Take;
  };
  piece.onTouchMoved = [](const engine::Touch& t) { engine::log("moved " + at(t.point)); };
  piece.onTouchEnded = [](const engine::Touch& t) { engine::log("ended " + at(t.point)); };
  steps.push_back([] { engine::engine().requestExit(); });
  for (size_t i = 0; i < steps.size(); ++i) scene->after(0.1s * double(i + 1), steps[i]);
  return scene;
}

class StepsApp : public engine::Application {
 public:
  explicit StepsApp(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {}
  void run() override {
    engine::engine().resources().addSearchPath("res/");
    engine::director().replaceScene(buildScene(steps_));
  }

 private:
  std::vector<std::function<void()>> steps_;
};

std::vector<std::string> runWindow(std::vector<std::function<void()>> steps) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  fixtures::TempFolder dir;
  fixtures::writePng(dir / "res/piece.png", kWidth, kHeight, {0, 0, 255, 255});
  engine::Options options;
  options.res = dir / "res";
  options.size = engine::Size{kWidth, kHeight};
  logged.clear();
  engine::setLogSink([](const std::string& line) { logged.push_back(line); });
  int status = engine::runWindowed(options, [&] {
    auto app = std::make_unique<StepsApp>(steps);
    app->run();
    return app;
  });
  engine::setLogSink(nullptr);
  EXPECT_EQ(status, 0);
  return logged;
}

void ask() {
  engine::alerts().show({"数据清除", "是否清除所有的数据", "YES", "NO"},
                        [](int b) { engine::log("answer " + std::to_string(b)); });
}

// The dialog's buttons on a 1136 x 640 window, in pixels from the top-left corner.
constexpr int kYesX = 568 - 130, kNoX = 568 + 130, kButtonsY = 640 - 218;

}  // namespace

TEST(WindowQuestion, NoKeyAnswersItNorReachesTheSceneOnlyAButtonAnswers) {
  auto log = runWindow({
      ask,
      [] {
        for (SDL_Keycode key :
             {SDLK_RETURN, SDLK_KP_ENTER, SDLK_RETURN2, SDLK_ESCAPE, SDLK_AC_BACK, SDLK_SPACE})
          pushKey(key);
      },
      [] { engine::log(engine::alerts().open() ? "still asking" : "answered"); },
      [] { clickPixel(kNoX, kButtonsY); },
      [] { engine::log(engine::alerts().open() ? "still asking" : "answered"); },
      ask,
      [] { clickPixel(kYesX, kButtonsY); },
  });
  EXPECT_EQ(log, (std::vector<std::string>{"still asking", "answer 2", "answered", "answer 1"}));
}

TEST(WindowTouch, ASecondFingerIsIgnoredWhileOneIsDown) {
  auto log = runWindow({
      [] {
        pushFinger(SDL_FINGERDOWN, 7, 100, 100);
        pushFinger(SDL_FINGERDOWN, 8, 500, 500);  // a second finger: its down, moves and up are ignored
        pushFinger(SDL_FINGERMOTION, 8, 510, 510);
        pushFinger(SDL_FINGERUP, 8, 520, 520);
        pushFinger(SDL_FINGERMOTION, 7, 200, 100);
        pushFinger(SDL_FINGERUP, 7, 200, 100);
      },
      [] {
        pushMouse(SDL_MOUSEBUTTONDOWN, 300, 300);
        pushFinger(SDL_FINGERDOWN, 9, 500, 500);  // a finger while the mouse is down
        pushFinger(SDL_FINGERUP, 9, 500, 500);
        pushMouse(SDL_MOUSEBUTTONUP, 310, 300);
      },
      [] {
        pushFinger(SDL_FINGERDOWN, 9, 400, 400);
        clickPixel(600, 600);  // the mouse while a finger is down
        pushMouse(SDL_MOUSEMOTION, 610, 610);
        pushFinger(SDL_FINGERUP, 9, 410, 400);
      },
  });
  EXPECT_EQ(log, (std::vector<std::string>{"began 100 100", "moved 200 100", "ended 200 100", "began 300 300",
                                           "ended 310 300", "began 400 400", "ended 410 400"}));
}
