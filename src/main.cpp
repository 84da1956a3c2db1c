// The game's entry: hands start-up to the engine, which opens the window or runs a headless script, and calls
// the game's start-up (error handler, missing-file notice off, the application object built and run).

#include "app/StartGame.h"
#include "engine/platform/Start.h"

int main(int argc, char** argv) { return engine::runGame(argc, argv, startGame); }
