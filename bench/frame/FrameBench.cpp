// Frame cost of the engine against a bare SDL2 loop, in one run on SDL's offscreen driver.
//
// Both draw the same 1,000 textured quads a frame, each turning, growing and drifting, and present the frame.
// The engine's side is a scene of 1,000 sprites with three running actions each, stepped and drawn through
// the engine (scene tree, draw order, actions, SdlCanvas); the bare side moves 1,000 structs by hand and
// draws them with SDL_RenderCopyExF. Printed: milliseconds per frame of each, and their ratio.
//
//   frame_bench [FRAMES]     (default 600, after 60 frames of warm-up)

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/platform/sdl/FileAssets.h"
#include "engine/platform/sdl/SdlCanvas.h"
#include "engine/scene/Sprite.h"

using namespace std::chrono_literals;

namespace {

constexpr int kSprites = 1000;
constexpr int kWarmUp = 60;
constexpr int kImages = 4;
constexpr float kWidth = 1136, kHeight = 640;

std::filesystem::path makeImages() {
  auto dir = std::filesystem::temp_directory_path() / ("zindarou-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  for (int i = 0; i < kImages; ++i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(60 * i), 200, Uint8(255 - 60 * i), 220));
    IMG_SavePNG(s, (dir / ("p" + std::to_string(i) + ".png")).string().c_str());
    SDL_FreeSurface(s);
  }
  return dir;
}

std::string imageName(int i) { return "p" + std::to_string(i % kImages) + ".png"; }

float spread(int i, float range) { return std::fmod(static_cast<float>(i) * 97.31f, range); }

template <class Frame>
double millisecondsPerFrame(int frames, Frame frame) {
  for (int i = 0; i < kWarmUp; ++i) frame();
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame();
  std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / frames;
}

double engineFrames(SDL_Renderer* renderer, const std::filesystem::path& images, int frames) {
  engine::FileAssets assets;
  engine::Engine engine(engine::Platform{&assets, nullptr, nullptr, {kWidth, kHeight}});
  engine.resources().setBase(images);
  auto scene = std::make_unique<engine::Scene>("bench");
  for (int i = 0; i < kSprites; ++i) {
    auto& s = scene->add<engine::Sprite>(imageName(i));
    s.setPosition(spread(i, kWidth), spread(i * 7, kHeight));
    s.run(engine::RotateTo{100s, 36000});
    s.run(engine::ScaleTo{100s, 3});
    s.run(engine::MoveTo{100s, {spread(i * 3, kWidth), spread(i * 5, kHeight)}});
  }
  engine.dispatch([&] { engine.director().replaceScene(std::move(scene)); });
  engine::SdlCanvas canvas(renderer, assets);
  canvas.setMapping(engine::ScreenMapping({kWidth, kHeight}, {kWidth, kHeight}));
  return millisecondsPerFrame(frames, [&] {
    engine.step();
    canvas.clear();
    engine.draw(canvas);
    SDL_RenderPresent(renderer);
  });
}

struct BareSprite {
  SDL_Texture* texture;
  float x, y, toX, toY, angle, scale;
};

double bareFrames(SDL_Renderer* renderer, const std::filesystem::path& images, int frames) {
  std::vector<SDL_Texture*> textures;
  for (int i = 0; i < kImages; ++i) {
    textures.push_back(IMG_LoadTexture(renderer, (images / imageName(i)).string().c_str()));
    SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
  }
  std::vector<BareSprite> sprites;
  for (int i = 0; i < kSprites; ++i) {
    sprites.push_back({textures[i % kImages], spread(i, kWidth), spread(i * 7, kHeight),
                       spread(i * 3, kWidth), spread(i * 5, kHeight), 0, 1});
  }
  const float steps = 6000;  // the engine's 100 s at 60 frames a second
  double ms = millisecondsPerFrame(frames, [&] {
    for (auto& s : sprites) {
      s.x += (s.toX - s.x) / steps, s.y += (s.toY - s.y) / steps;
      s.angle += 36000 / steps, s.scale += 2 / steps;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const auto& s : sprites) {
      float size = 48 * s.scale;
      SDL_FRect target{s.x - size / 2, kHeight - s.y - size / 2, size, size};
      SDL_SetTextureAlphaMod(s.texture, 255);
      SDL_RenderCopyExF(renderer, s.texture, nullptr, &target, s.angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
  });
  for (auto* t : textures) SDL_DestroyTexture(t);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 600;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "frame_bench: no offscreen video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, int(kWidth), int(kHeight), SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "frame_bench: no renderer: %s\n", SDL_GetError());
    return 1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  auto images = makeImages();
  // Each side twice, alternating, and the better of its two runs, so that neither gains from going second.
  double bare = bareFrames(renderer, images, frames), withEngine = engineFrames(renderer, images, frames);
  bare = std::min(bare, bareFrames(renderer, images, frames));
  withEngine = std::min(withEngine, engineFrames(renderer, images, frames));
  std::printf("%d sprites with actions, %d frames, renderer %s\n", kSprites, frames, info.name);
  std::printf("bare SDL2 loop: %.3f ms a frame\n", bare);
  std::printf("engine:         %.3f ms a frame\n", withEngine);
  std::printf("ratio engine / bare: %.2f\n", withEngine / bare);
  std::filesystem::remove_all(images);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  IMG_Quit();
  SDL_Quit();
  return 0;
}
