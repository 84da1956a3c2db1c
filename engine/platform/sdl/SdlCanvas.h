#pragma once
// SdlCanvas: draws the engine's world (design units, y up) with an SDL renderer.
//  - Images are textured quads (SDL_RenderGeometry), so rotation and independent x/y scale come for free;
//    their textures are kept within a byte budget (TextureCache); each clear begins a frame. A missing image
//    draws nothing.
//  - Quads are gathered and go to the renderer together: consecutive quads that share a texture and a clip
//    are one SDL_RenderGeometry call. Drawing order is kept; `flush` sends what is gathered and must come
//    before the frame is presented or read.
//  - Text is rendered with SDL_ttf at the on-screen pixel size and kept for reuse (a bounded cache).
//  - Lines are quads of their width; filled rectangles and every draw stay inside the design area, so the
//    letterbox bars stay black. Clip rectangles are in world design units.

#include <SDL.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/platform/sdl/DrawRecord.h"
#include "engine/platform/sdl/FileAssets.h"
#include "engine/platform/sdl/TextureCache.h"
#include "engine/scene/Graphics.h"

namespace engine {

class SdlCanvas : public Canvas {
 public:
  SdlCanvas(SDL_Renderer* renderer, FileAssets& assets,
            std::size_t textureBudget = TextureCache::kDefaultBudget);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  void setMapping(const ScreenMapping& mapping) { mapping_ = mapping; }
  const ScreenMapping& mapping() const { return mapping_; }
  // Begins a frame: clears the whole output to black.
  void clear();
  // Sends the quads gathered so far to the renderer.
  void flush();

  void drawImage(const std::string& path, const Rect& source, const Quad& target, float alpha,
                 const ClipRect& clip) override;
  void drawText(const FontSpec& font, const std::string& text, const Quad& target, float alpha,
                const ClipRect& clip) override;
  void drawLine(Vec2 from, Vec2 to, float width, const Color& color, const ClipRect& clip) override;
  void fillRect(const Rect& rect, const Color& color) override;

  const TextureCache& textures() const { return textures_; }
  // Whether every picture of a recorded frame can be drawn now, none waiting for its decode or its upload;
  // if not, readies them as far as one frame's uploads go (TextureCache::prepare).
  bool prepare(const DrawRecord& frame);
  // SDL_RenderGeometry calls made since the frame began.
  int drawCalls() const { return drawCalls_; }

 private:
  struct TextTexture {
    SDL_Texture* texture = nullptr;
  };
  using TextKey = std::tuple<std::string, int, std::uint32_t, std::string>;
  // Quads waiting to be drawn with one texture (or none) under the renderer's current clip.
  struct Batch {
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  // Sets the renderer's clip to `clip` within the design area; false when nothing can show.
  bool applyClip(const ClipRect& clip);
  void drawQuad(SDL_Texture* texture, const Quad& target, const SDL_FPoint uv[4], SDL_Color color);
  SDL_Texture* textTexture(const FontSpec& font, const std::string& text);

  SDL_Renderer* renderer_;
  FileAssets& assets_;
  ScreenMapping mapping_;
  TextureCache textures_;
  Batch batch_;
  std::optional<SDL_Rect> clip_;  // the renderer's clip, once set in this frame
  int drawCalls_ = 0;
  std::map<TextKey, TextTexture> texts_;
};

}  // namespace engine
