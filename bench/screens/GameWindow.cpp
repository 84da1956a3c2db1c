#include "GameWindow.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <stdexcept>
#include <thread>

#include "app/StartGame.h"
#include "engine/platform/sdl/FileAssets.h"

namespace bench {

double milliseconds(const std::function<void()>& work) {
  auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double mean(const std::vector<double>& values) {
  return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double largest(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

GameWindow::GameWindow(const std::filesystem::path& res) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  window_ = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(kScreen.width),
                             int(kScreen.height), SDL_WINDOW_SHOWN);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) throw std::runtime_error(SDL_GetError());
  engine::HarnessOptions options;
  options.resources = engine::HarnessOptions::Resources::Real;
  options.resourceRoot = res;
  options.screen = kScreen;
  warmUp();
  harness_ = std::make_unique<engine::TestHarness>(options);
  canvas_ = std::make_unique<engine::SdlCanvas>(renderer_, assets());
  canvas_->setMapping(engine::ScreenMapping(harness_->engine().designSize(), kScreen));
  presenter_ = std::make_unique<engine::FramePresenter>(renderer_, *canvas_);
}

GameWindow::~GameWindow() {
  presenter_.reset();
  canvas_.reset();
  harness_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The renderer's first draws compile its shaders: done here, so that no screen's first visit pays for them
// (the cold start's figure has them).
void GameWindow::warmUp() {
  SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixel);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const SDL_Vertex corners[3] = {{{0, 0}, {255, 255, 255, 128}, {0, 0}},
                                 {{9, 0}, {255, 255, 255, 128}, {1, 0}},
                                 {{0, 9}, {255, 255, 255, 128}, {0, 1}}};
  SDL_RenderGeometry(renderer_, texture, corners, 3, nullptr, 0);
  SDL_RenderGeometry(renderer_, nullptr, corners, 3, nullptr, 0);
  SDL_RenderPresent(renderer_);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(pixel);
}

engine::FileAssets& GameWindow::assets() { return dynamic_cast<engine::FileAssets&>(h().engine().assets()); }

double GameWindow::start() {
  double build = milliseconds([&] { h().start(startGame); });
  draw();
  return build;
}

void GameWindow::draw() {
  h().engine().draw(presenter_->record());
  presenter_->show(false);
}

double GameWindow::frame(const std::function<void()>& input) {
  SDL_PumpEvents();
  double ms = milliseconds([&] {
    if (input) input();
    h().stepFrames(1);
    draw();
  });
  // A frame waiting for its pictures' decodes costs nothing; the window would sleep until the next frame.
  if (presenter_->waiting())
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(1000.0 / 60 - ms));
  if (afterFrame) afterFrame();
  return ms;
}

void GameWindow::run(engine::Seconds span, std::vector<double>* costs) {
  for (std::int64_t i = 0; i < engine::framesIn(span); ++i) {
    double ms = frame();
    if (costs) costs->push_back(ms);
  }
}

void GameWindow::tap(engine::Vec2 point, std::vector<double>* costs) {
  for (auto input :
       {std::function<void()>([&] { h().down(point); }), std::function<void()>([&] { h().up(point); })}) {
    double ms = frame(input);
    if (costs) costs->push_back(ms);
  }
}

void GameWindow::drag(engine::Vec2 from, engine::Vec2 to, std::vector<double>* costs) {
  const int steps = 10;
  std::vector<std::function<void()>> inputs{[&] { h().down(from); }};
  for (int i = 1; i <= steps; ++i) {
    engine::Vec2 at = from + (to - from) * (static_cast<float>(i) / steps);
    inputs.push_back([this, at] { h().move(at); });
  }
  inputs.push_back([&] { h().up(to); });
  for (const auto& input : inputs) {
    double ms = frame(input);
    if (costs) costs->push_back(ms);
  }
}

}  // namespace bench
