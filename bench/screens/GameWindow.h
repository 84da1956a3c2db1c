#pragma once
// The game on the built resource tree, driven as the tests drive it (virtual clock, taps in design units),
// with every frame drawn in a shown 1136 x 640 window by the SDL renderer, vsync off, as the window loop
// draws it (FramePresenter). Each frame's cost is the wall time of its input, its step, its drawing and its
// present. Frames run one after the other, except that a frame waiting for its pictures is followed by the
// rest of its 1/60 s, as in the window, so that the decodes under way get their time.

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/headless/TestHarness.h"
#include "engine/platform/sdl/FramePresenter.h"
#include "engine/platform/sdl/SdlCanvas.h"

namespace bench {

inline constexpr engine::Size kScreen{1136, 640};

class GameWindow {
 public:
  explicit GameWindow(const std::filesystem::path& res);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  engine::TestHarness& h() { return *harness_; }
  SDL_Renderer* renderer() const { return renderer_; }
  engine::FileAssets& assets();
  float cx() const { return kScreen.width / 2; }

  // Starts the game (the splash) and draws its first frame; the milliseconds the start took. The process's
  // first frame, which waits for its pictures, is the cold start's figure, not a screen's.
  double start();
  // One frame: the input (may be none), a step, the drawing, the present; its milliseconds.
  double frame(const std::function<void()>& input = {});
  // Frames for a span; their milliseconds are added to `costs` when given.
  void run(engine::Seconds span, std::vector<double>* costs = nullptr);
  // A tap (down, a frame, up and a frame) and a drag (down, ten moves a frame apart, up), each frame drawn.
  void tap(engine::Vec2 point, std::vector<double>* costs = nullptr);
  void drag(engine::Vec2 from, engine::Vec2 to, std::vector<double>* costs = nullptr);
  // Called after each frame is drawn (the frame is still in the canvas's renderer).
  std::function<void()> afterFrame;

 private:
  void warmUp();
  void draw();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::TestHarness> harness_;
  std::unique_ptr<engine::SdlCanvas> canvas_;
  std::unique_ptr<engine::FramePresenter> presenter_;
};

double milliseconds(const std::function<void()>& work);
double mean(const std::vector<double>& values);
double largest(const std::vector<double>& values);

}  // namespace bench
