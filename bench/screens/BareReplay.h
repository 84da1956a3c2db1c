#pragma once
// A bare SDL2 loop drawing the same quads as the engine: frames recorded from the engine (DrawRecord) are
// turned, before any timing, into plain lists of textured quads with their clips (textures and text loaded
// by hand); the timed loop then draws each quad with its own SDL_RenderGeometry call, with no scene, no
// actions and no lookups.

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/platform/sdl/DrawRecord.h"
#include "engine/platform/sdl/FileAssets.h"

namespace bench {

class BareReplay {
 public:
  BareReplay(SDL_Renderer* renderer, engine::FileAssets& assets, const engine::ScreenMapping& mapping);
  ~BareReplay();
  BareReplay(const BareReplay&) = delete;
  BareReplay& operator=(const BareReplay&) = delete;

  void add(const engine::DrawRecord& frame);
  // Draws every frame added, in order, `rounds` times; milliseconds per frame.
  double run(int rounds) const;

 private:
  struct Quad {
    SDL_Texture* texture;
    SDL_Vertex corners[4];
    SDL_Rect clip;
  };
  class Collector;

  SDL_Renderer* renderer_;
  engine::FileAssets& assets_;
  engine::ScreenMapping mapping_;
  std::map<std::string, SDL_Texture*> textures_;
  std::vector<std::vector<Quad>> frames_;
};

}  // namespace bench
