#pragma once
// The home screen: the study button leads to the study carousel, the game button to the level-select screen.
// No speaker toggle, no back button, and the back key does nothing here.

#include "engine/scene/Scene.h"

class home1 : public engine::Scene {  // home screen
 public:
  home1();  // ctor

 private:
  void addStudyButton(engine::Node& layer);
  void addGameButton(engine::Node& layer);
};
