#include "app/scenes/MainScene.h"

#include "app/progress/Progress.h"
#include "app/scenes/Layout.h"
#include "app/scenes/Screens.h"
#include "config.h"
#include "engine/scene/Sprite.h"

using namespace std::chrono_literals;

namespace {
constexpr const char* kBackgroundMusic = "studio/bg.mp3";
}  // namespace

MainScene::MainScene() : Scene("MainScene") {
  setAnchorPoints();
  progress::openProgressFile();
  progress::loadProgress();
  showLogo();
  after(2s, [this] { startMusicAndGoHome(); });
}

void MainScene::setAnchorPoints() {
  float right = layout::right();
  config::image_postion = {
      {39, 329},                        // left arrow
      {right - 39, 329},                // right arrow
      {50, 50},                         // back button
      {right - 50, -48},                // speaker toggle (only the x is read)
      {right - 40, layout::kTop - 40},  // exit button
  };
}

void MainScene::showLogo() { add<engine::Sprite>("Logo.png").setPosition(layout::cx(), layout::kMiddleY); }

void MainScene::startMusicAndGoHome() {
  // Started once per run and never stopped; from here on only the speaker toggles pause and resume it.
  config::bg_sound = engine::audio().playMusic(kBackgroundMusic, true);
  screens::show("home1", engine::Transition::Fade);
}
