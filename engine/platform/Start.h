#pragma once
// Start: how the game's main function hands itself to the engine.
//  - `runGame` reads the command line (see CommandLine.h), sets up the window or the headless script driver,
//    and calls `start` once, inside the engine's dispatch, to build the application object and run it. The
//    object it returns lives until the engine ends.
//  - It returns the process's exit status: 0 when the game ends itself (or the window is closed, or the
//    script ends), 2 for a bad command line, a --script that is a folder or a bad script line (with a
//    message on standard error naming it).
//  - A --data folder that cannot be made (a file stands there, or the place is not writable) is named on
//    standard error and the game plays on with it: every save fails there, as in a read-only folder.

#include <functional>
#include <memory>

#include "engine/app/Application.h"

namespace engine {

using StartFunction = std::function<std::unique_ptr<Application>()>;

int runGame(int argc, char** argv, const StartFunction& start);

}  // namespace engine
