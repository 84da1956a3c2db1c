#pragma once
// SdlPlatform: the game in a window (this header names no SDL type).
//  - A resizable window, 1136 x 640 unless --size says otherwise, or the whole screen with --fullscreen. The
//    design size follows from the window's first size and stays for the run; later sizes letterbox it.
//  - Mouse and finger are one touch, in design coordinates; while one is down the other is ignored. Escape
//    and the Android back key are the back key.
//  - Minimising or the system sending the app to the background is engine.enterBackground(); restoring or
//    coming back is enterForeground(). While in the background no frames are stepped or drawn.
//  - Frames step at a fixed 60 a second and are paced (vsync where there is one, else a sleep); a frame that
//    would look exactly like the one on screen is not drawn again. When the coming frames change nothing (no
//    action, update or fade runs and no callback falls due), the loop sleeps waiting for input until the
//    first frame that does something, then steps the quiet frames that passed: the game sees every frame at
//    its time, and an idle screen costs next to nothing.
//  - An alert's answer reaches the game on the frame after it was given.
//  - The run ends when the game asks to end or the window is closed.

#include <filesystem>

#include "engine/platform/CommandLine.h"
#include "engine/platform/Start.h"

namespace engine {

// `options.res` and `options.data` are already settled; the data folder is already set.
int runWindowed(const Options& options, const StartFunction& start);

// The per-user folder for this game's data (made when missing); the working folder if there is none.
std::filesystem::path userDataFolder();

// A TrueType font file of the system that can write Chinese, for the engine's own dialog; empty when none.
std::filesystem::path systemDialogFont(int& faceIndex);

}  // namespace engine
