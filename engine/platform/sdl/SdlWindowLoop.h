#pragma once
// WindowLoop: one run of the game in a window: the window, its renderer, the audio, the alerts, the engine
// and the main loop that feeds it events and steps its frames (see SdlPlatform.h for the promises).

#include <SDL.h>

#include <fstream>
#include <memory>
#include <optional>

#include "engine/app/Engine.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Start.h"
#include "engine/platform/sdl/DrawRecord.h"
#include "engine/platform/sdl/FileAssets.h"
#include "engine/platform/sdl/FramePresenter.h"
#include "engine/platform/sdl/SdlAlerts.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlCanvas.h"

namespace engine {

class WindowLoop {
 public:
  explicit WindowLoop(const Options& options) : options_(options) {}
  ~WindowLoop();
  WindowLoop(const WindowLoop&) = delete;
  WindowLoop& operator=(const WindowLoop&) = delete;

  bool open();
  int run(const StartFunction& start);

 private:
  // The one touch: the mouse, or one finger.
  struct Pointer {
    bool mouse = true;
    SDL_FingerID finger = 0;
    friend bool operator==(const Pointer&, const Pointer&) = default;
  };

  bool openWindow();
  void openEngine();
  bool running() const { return !quit_ && !engine_->exitRequested(); }
  void pollEvents();
  void handle(const SDL_Event& e);
  void handleWindowEvent(const SDL_WindowEvent& e);
  void handleKey(const SDL_KeyboardEvent& e);
  void handlePointer(const SDL_Event& e);
  void pointerDown(Pointer p, Vec2 pixel);
  void pointerMove(Pointer p, Vec2 pixel);
  void pointerUp(Pointer p, Vec2 pixel);
  Vec2 windowToPixels(int x, int y) const;
  void updateMapping();
  void goToBackground();
  void comeToForeground();
  void deliverAnswer();
  void stepDueFrames();
  void drawFrame();
  void waitForNextFrame();
  void sleepThroughQuietFrames(std::optional<std::int64_t> quiet);

  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  ScreenMapping mapping_;
  FileAssets assets_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlAlerts> alerts_;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<FramePresenter> presenter_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Application> app_;
  std::ofstream trace_;
  bool redraw_ = true;  // the window lost what it showed (resized, exposed)
  std::optional<Pointer> pointer_;
  bool quit_ = false;
  bool background_ = false;
  Uint64 nextFrame_ = 0;
};

}  // namespace engine
