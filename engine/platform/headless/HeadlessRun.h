#pragma once
// HeadlessRun: the game with no window, driven by a script (see Script.h and ScriptDriver.h).
//  - The screen is --size (default 960 x 640); the clock is virtual; images, fonts and text come from the
//    resource tree; sound plays nothing (HeadlessAudio); alerts wait for the script's `alert N`.
//  - The trace goes to the --trace file, one line per event; log lines go to standard output.
//  - Frames are drawn only for `shot`, with SDL's offscreen driver.
//  - Returns 0 when the script ends or the game ends itself; 2, with a message on standard error naming the
//    script line, for a script that cannot be read, a bad line or a command that cannot be carried out.

#include "engine/platform/CommandLine.h"
#include "engine/platform/Start.h"

namespace engine {

// `options.res` is already settled and the data folder already set.
int runHeadless(const Options& options, const StartFunction& start);

}  // namespace engine
