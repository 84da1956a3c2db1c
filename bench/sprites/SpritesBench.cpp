// 1,000 sprites with actions, drawn in a shown window with vsync off, by the engine or by a bare SDL2 loop.
//
// The scene: four 48 x 48 pictures, 250 sprites of each one after the other (as a screen's stars or rays
// come), each sprite turning, growing and drifting for 100 s. The engine's side is a scene of 1,000 sprites
// with three running actions each, stepped and drawn through the engine (scene tree, draw order, actions,
// SdlCanvas); the bare side moves 1,000 structs by hand and draws each with SDL_RenderCopyExF. love/main.lua
// draws the same scene in the same order in LÖVE.
//
//   sprites_bench engine|bare FRAMES IMAGE_FOLDER
// prints "ms_per_frame N" (after 60 frames of warm-up). The images p0.png ... p3.png are made in the folder
// when missing.

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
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

void makeImages(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  for (int i = 0; i < kImages; ++i) {
    auto file = dir / ("p" + std::to_string(i) + ".png");
    if (std::filesystem::exists(file)) continue;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, Uint8(60 * i), 200, Uint8(255 - 60 * i), 220));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
  }
}

int imageOf(int sprite) { return sprite * kImages / kSprites; }
std::string imageName(int sprite) { return "p" + std::to_string(imageOf(sprite)) + ".png"; }
float spread(int i, float range) { return std::fmod(static_cast<float>(i) * 97.31f, range); }

bool pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return false;
  }
  return true;
}

template <class Frame>
double millisecondsPerFrame(int frames, Frame frame) {
  for (int i = 0; i < kWarmUp; ++i) frame();
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames && pumpEvents(); ++i) frame();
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
    canvas.flush();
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
    auto file = images / ("p" + std::to_string(i) + ".png");
    textures.push_back(IMG_LoadTexture(renderer, file.string().c_str()));
    SDL_SetTextureBlendMode(textures.back(), SDL_BLENDMODE_BLEND);
  }
  std::vector<BareSprite> sprites;
  for (int i = 0; i < kSprites; ++i) {
    sprites.push_back({textures[imageOf(i)], spread(i, kWidth), spread(i * 7, kHeight), spread(i * 3, kWidth),
                       spread(i * 5, kHeight), 0, 1});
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
      SDL_RenderCopyExF(renderer, s.texture, nullptr, &target, s.angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
  });
  for (auto* t : textures) SDL_DestroyTexture(t);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || (std::strcmp(argv[1], "engine") != 0 && std::strcmp(argv[1], "bare") != 0)) {
    std::fprintf(stderr, "usage: sprites_bench engine|bare FRAMES IMAGE_FOLDER\n");
    return 2;
  }
  int frames = std::max(1, std::atoi(argv[2]));
  std::filesystem::path images = argv[3];
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sprites_bench: no video: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("sprites", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        int(kWidth), int(kHeight), SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "sprites_bench: no renderer: %s\n", SDL_GetError());
    return 1;
  }
  makeImages(images);
  double ms = std::strcmp(argv[1], "engine") == 0 ? engineFrames(renderer, images, frames)
                                                  : bareFrames(renderer, images, frames);
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  std::printf("renderer %s\nms_per_frame %.3f\n", info.name, ms);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  IMG_Quit();
  SDL_Quit();
  return 0;
}
