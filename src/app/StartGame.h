#pragma once
// Start-up, in this order: the global error handler `__G__TRACKBACK__` is installed, the notice for a missing
// file is switched off, the application object is built and run (which enters the splash scene). Every shared
// global already holds its default: they are initialised before any code runs.

#include <memory>

#include "engine/app/Application.h"

std::unique_ptr<engine::Application> startGame();
