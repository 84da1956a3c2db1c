#include "engine/platform/sdl/OffscreenFrames.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/app/Engine.h"
#include "engine/platform/sdl/FileAssets.h"
#include "engine/platform/sdl/ModalDialog.h"
#include "engine/platform/sdl/SdlCanvas.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace engine {

struct OffscreenFrames::Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlCanvas> canvas;

  ~Window() {
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

OffscreenFrames::OffscreenFrames(Size pixels, FileAssets& assets) : pixels_(pixels), assets_(assets) {}
OffscreenFrames::~OffscreenFrames() = default;

bool OffscreenFrames::open() {
  if (window_) return true;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("no offscreen video: ") + SDL_GetError();
    return false;
  }
  auto w = std::make_unique<Window>();
  int width = static_cast<int>(pixels_.width), height = static_cast<int>(pixels_.height);
  w->window = SDL_CreateWindow("frames", 0, 0, width, height, SDL_WINDOW_HIDDEN);
  if (w->window) w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_ACCELERATED);
  if (w->window && !w->renderer) w->renderer = SDL_CreateRenderer(w->window, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer) {
    error_ = std::string("no offscreen renderer: ") + SDL_GetError();
    return false;
  }
  w->canvas = std::make_unique<SdlCanvas>(w->renderer, assets_);
  int face = 0;
  if (auto font = systemDialogFont(face); !font.empty())
    assets_.registerFont(ModalDialog::kFontName, font.string(), face);
  window_ = std::move(w);
  return true;
}

bool OffscreenFrames::save(const Engine& engine, const std::filesystem::path& file) {
  if (!open()) return false;
  SdlCanvas& canvas = *window_->canvas;
  canvas.setMapping(ScreenMapping(engine.designSize(), pixels_));
  canvas.clear();
  engine.draw(canvas);
  // An open question shows as the engine's own dialog would show it over the scene.
  if (engine.alerts().open()) {
    ModalDialog dialog(engine.designSize());
    dialog.open(engine.alerts().current());
    dialog.draw(canvas, assets_);
  }
  canvas.flush();
  int width = static_cast<int>(pixels_.width), height = static_cast<int>(pixels_.height);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  bool ok = shot && SDL_RenderReadPixels(window_->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, shot->pixels,
                                         shot->pitch) == 0;
  ok = ok && IMG_SavePNG(shot, file.string().c_str()) == 0;
  if (!ok) error_ = std::string("cannot write ") + file.string() + ": " + SDL_GetError();
  if (shot) SDL_FreeSurface(shot);
  SDL_RenderPresent(window_->renderer);
  return ok;
}

}  // namespace engine
