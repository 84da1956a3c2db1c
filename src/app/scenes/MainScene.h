#pragma once
// The splash scene, first screen of every run: sets the control anchor points, loads the progress record,
// shows the logo and 2 s later starts the background music and fades to the home screen.

#include "engine/scene/Scene.h"

class MainScene : public engine::Scene {
 public:
  MainScene();  // ctor

 private:
  void setAnchorPoints();
  void showLogo();
  void startMusicAndGoHome();
};
