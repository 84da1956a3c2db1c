#pragma once
// FramePresenter: puts the engine's frames on the screen the way the window shows them.
//  - A frame is recorded first (`record`), then shown (`show`): drawn onto the canvas and presented.
//  - A frame exactly like the one on screen is not drawn again, unless the screen lost what it showed.
//  - A frame with a picture still being decoded, or not yet uploaded, is not shown yet: the screen keeps the
//    frame before until every picture of the new one is ready, so that no frame waits on a decode and a
//    screen of new pictures is uploaded a few per frame (the game's frames go on).
//    The first frame has no frame before it to keep: it waits for its pictures.

#include <SDL.h>

#include "engine/platform/sdl/DrawRecord.h"
#include "engine/platform/sdl/SdlCanvas.h"

namespace engine {

class FramePresenter {
 public:
  enum class Shown { Drawn, AlreadyOnScreen, Waiting };

  FramePresenter(SDL_Renderer* renderer, SdlCanvas& canvas) : renderer_(renderer), canvas_(canvas) {}

  // The record to draw the next frame into, emptied.
  DrawRecord& record();
  // Shows the recorded frame; `redraw` when the screen lost what it showed (drawn even if the same).
  Shown show(bool redraw);
  // Whether a frame is waiting for its pictures.
  bool waiting() const { return waiting_; }
  // Whether a frame has been put on the screen.
  bool anyShown() const { return anyShown_; }

 private:
  SDL_Renderer* renderer_;
  SdlCanvas& canvas_;
  DrawRecord shown_, next_;  // the frame on screen, and the one recorded
  bool waiting_ = false;
  bool anyShown_ = false;
};

}  // namespace engine
