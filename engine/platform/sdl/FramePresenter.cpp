#include "engine/platform/sdl/FramePresenter.h"

#include <utility>

namespace engine {

DrawRecord& FramePresenter::record() {
  next_.clear();
  return next_;
}

FramePresenter::Shown FramePresenter::show(bool redraw) {
  waiting_ = false;
  if (anyShown_ && !redraw && next_.sameAs(shown_)) return Shown::AlreadyOnScreen;
  if (anyShown_ && !canvas_.prepare(next_)) {
    waiting_ = true;
    return Shown::Waiting;
  }
  canvas_.clear();
  next_.replay(canvas_);
  canvas_.flush();
  SDL_RenderPresent(renderer_);
  std::swap(shown_, next_);
  anyShown_ = true;
  return Shown::Drawn;
}

}  // namespace engine
