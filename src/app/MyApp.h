#pragma once
// The application object: one per run, reachable as engine::app. It relays the platform's background and
// foreground notifications as its own events (the base does that) and starts the game in `run`.

#include "engine/app/Application.h"

class MyApp : public engine::Application {
 public:
  MyApp();  // ctor: the base construction only
  // Adds "res/" to the resource search path, names the fonts and the screens, and enters the splash scene
  // at once.
  void run() override;
};
