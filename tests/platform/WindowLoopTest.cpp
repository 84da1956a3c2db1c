// The game in a window (offscreen driver): mouse as the touch in design units, Escape as the back key,
// background and foreground, the engine's own alert dialog, and the run ending when the game asks.

#include <SDL.h>
#include <gtest/gtest.h>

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

}  // namespace

TEST(WindowLoop, FeedsMouseKeysAndAppEventsToTheGameAndEndsWhenItAsks) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  fixtures::TempFolder dir;
  fixtures::writePng(dir / "res/ask.png", 100, 60, {255, 0, 0, 255});
  engine::Options options;
  options.res = dir / "res";
  options.size = engine::Size{1136, 640};
  engine::setLogSink([](const std::string& line) { logged.push_back(line); });
  int status = engine::runWindowed(options, [] {
    auto app = std::make_unique<WindowApp>();
    app->run();
    return app;
  });
  engine::setLogSink(nullptr);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(logged,
            (std::vector<std::string>{"background", "foreground", "back", "click 568 320", "answer 1"}));
}
