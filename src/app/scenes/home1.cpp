#include "app/scenes/home1.h"

#include "app/scenes/Layout.h"
#include "app/scenes/Screens.h"
#include "app/scenes/SharedControls.h"
#include "engine/app/Log.h"
#include "engine/input/Button.h"
#include "engine/scene/Sprite.h"

namespace {
constexpr float kButtonY = 134;
constexpr float kButtonOffsetX = 156;
}  // namespace

home1::home1() : Scene("home1") {
  auto& layer = add<engine::Layer>();
  layer.addChild(std::make_unique<engine::Sprite>("Windos/home/shouye.png"), 0)
      .setPosition(layout::cx(), layout::kMiddleY);
  addStudyButton(layer);
  addGameButton(layer);
  controls::addExitButton(*this);
}

void home1::addStudyButton(engine::Node& layer) {
  auto& button =
      layer.addChild(std::make_unique<engine::Button>(engine::ButtonImages{
                         "Windos/home/stage1.png", "Windos/home/stage2.png", "Windos/home/stage1.png"}),
                     1);
  button.setPosition(layout::cx() - kButtonOffsetX, kButtonY);
  button.onClick = [](engine::Vec2) {
    engine::log("跳到学习页面");
    controls::playClick();
    screens::show("study1", engine::Transition::Fade);
  };
}

void home1::addGameButton(engine::Node& layer) {
  auto& button =
      layer.addChild(std::make_unique<engine::Button>(engine::ButtonImages{
                         "Windos/home/game2.png", "Windos/home/game1.png", "Windos/home/game2.png"}),
                     2);
  button.setPosition(layout::cx() + kButtonOffsetX, kButtonY);
  button.onClick = [](engine::Vec2) {
    controls::playClick();
    engine::log("跳到游戏页面");
    screens::show("shut", engine::Transition::Fade);
  };
}
