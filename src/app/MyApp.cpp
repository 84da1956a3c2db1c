#include "app/MyApp.h"

#include "app/scenes/MainScene.h"
#include "app/scenes/home1.h"
#include "app/scenes/know.h"
#include "app/scenes/level/LevelScenes.h"
#include "app/scenes/shut.h"
#include "app/scenes/study1.h"
#include "engine/app/Engine.h"

namespace {

void registerScreens(engine::Application& app) {
  app.registerScene("MainScene", [] { return std::make_unique<MainScene>(); });
  app.registerScene("home1", [] { return std::make_unique<home1>(); });
  app.registerScene("shut", [] { return std::make_unique<shut>(); });
  app.registerScene("study1", [] { return std::make_unique<study1>(); });
  app.registerScene("know", [] { return std::make_unique<know>(); });
}

}  // namespace

MyApp::MyApp() = default;

void MyApp::run() {
  engine::Engine& engine = engine::engine();
  engine.resources().addSearchPath("res/");
  // The card page writes pinyin and English in a serif with tone marks, and Chinese in a heavy CJK face.
  engine.assets().registerFont("Georgia", "fonts/DejaVuSerif.ttf", 0);
  engine.assets().registerFont("[DFHaiBaoW12]", "fonts/NotoSansSC-Bold.otf", 0);
  registerScreens(*this);
  level::registerLevelScenes(*this);  // with the enter hook of tests and the script driver
  enterScene("MainScene");
}
