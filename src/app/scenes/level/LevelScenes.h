#pragma once
// The eight level scenes by name: "game1" to "game8".

#include <memory>

#include "engine/app/Application.h"
#include "engine/scene/Scene.h"

namespace level {

// Registers game1 .. game8 with the application, each built with no arguments, and installs the enter hook.
void registerLevelScenes(engine::Application& app);

// Builds level 1..8 starting at puzzle 1..10 (out-of-range values are brought into range); the game itself
// always starts a level at its start puzzle.
std::unique_ptr<engine::Scene> makeLevelScene(int level, int startPuzzle);

// The enter hook of tests and the script driver: as if level L's tile had been tapped (current level L,
// current puzzle 1, so the score reads "+ 0"), but the level starts at puzzle P and is shown at once; the
// hook itself logs and plays nothing.
void enterLevel(int level, int puzzle);

// Forgets every level's latest prompt voice, as a new start of the process does (tests start many engines).
void forgetLatestPromptVoices();

}  // namespace level
