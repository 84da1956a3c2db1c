#pragma once
// The eight level scenes by name: "game1" to "game8".

#include <memory>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"

namespace level {

// Registers game1 .. game8 with the application, each built with no arguments.
void registerLevelScenes(engine::Application& app);

// Builds level 1..8 starting at puzzle 1..10 (out-of-range values are brought into range), for the script
// driver's test hook; the game itself always starts a level at its start puzzle.
std::unique_ptr<engine::Scene> makeLevelScene(int level, int startPuzzle);

}  // namespace level
