#include "BareReplay.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "GameWindow.h"
#include "engine/app/Engine.h"

namespace bench {

namespace {

Uint8 byte(float fraction) { return static_cast<Uint8>(std::lround(std::clamp(fraction, 0.f, 1.f) * 255)); }

}  // namespace

// Turns one recorded frame into quads, loading what they need.
class BareReplay::Collector : public engine::Canvas {
 public:
  Collector(BareReplay& replay, std::vector<Quad>& out) : replay_(replay), out_(out) {}

  void drawImage(const std::string& path, const engine::Rect& source, const engine::Quad& target, float alpha,
                 const engine::ClipRect& clip) override {
    SDL_Texture* t = replay_.textures_[path];
    if (!t) t = replay_.textures_[path] = loadImage(path);
    int w = 1, h = 1;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    float u0 = source.x / w, u1 = (source.x + source.width) / w, v0 = source.y / h,
          v1 = (source.y + source.height) / h;
    add(t, target, {{{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}}}, {255, 255, 255, byte(alpha)}, clip);
  }
  void drawText(const engine::FontSpec& font, const std::string& text, const engine::Quad& target,
                float alpha, const engine::ClipRect& clip) override {
    int pixels = static_cast<int>(std::lround(font.size * replay_.mapping_.scale));
    std::string key = font.name + "/" + std::to_string(pixels) + "/" + text;
    SDL_Texture* t = replay_.textures_[key];
    if (!t) t = replay_.textures_[key] = renderText(font, pixels, text);
    add(t, target, {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}, {255, 255, 255, byte(alpha * font.color.a)}, clip);
  }
  void drawLine(engine::Vec2 from, engine::Vec2 to, float width, const engine::Color& color,
                const engine::ClipRect& clip) override {
    engine::Vec2 d = to - from;
    engine::Vec2 n = engine::Vec2{-d.y, d.x} * (width / 2 / std::max(d.length(), 1e-6f));
    add(nullptr, engine::Quad{{from - n, to - n, to + n, from + n}}, {}, colour(color), clip);
  }
  void fillRect(const engine::Rect& rect, const engine::Color& color) override {
    add(nullptr, engine::transformRect(engine::Affine{}, rect), {}, colour(color), std::nullopt);
  }

 private:
  static SDL_Color colour(const engine::Color& c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }
  SDL_Texture* loadImage(const std::string& path) {
    auto file = engine::Engine::current().resources().resolve(path);
    return file ? IMG_LoadTexture(replay_.renderer_, file->string().c_str()) : nullptr;
  }
  SDL_Texture* renderText(const engine::FontSpec& font, int pixels, const std::string& text) {
    TTF_Font* f = replay_.assets_.font(font.name, pixels);
    SDL_Surface* s =
        f ? TTF_RenderUTF8_Blended(f, text.c_str(),
                                   {byte(font.color.r), byte(font.color.g), byte(font.color.b), 255})
          : nullptr;
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(replay_.renderer_, s) : nullptr;
    if (s) SDL_FreeSurface(s);
    return t;
  }
  void add(SDL_Texture* t, const engine::Quad& target, std::array<SDL_FPoint, 4> uv, SDL_Color c,
           const engine::ClipRect& clip) {
    const engine::ScreenMapping& m = replay_.mapping_;
    engine::Rect area = clip ? clip->intersect({0, 0, m.design.width, m.design.height})
                             : engine::Rect{0, 0, m.design.width, m.design.height};
    engine::Rect px = m.toPixels(area);
    Quad q{t, {}, {int(px.x), int(px.y), int(std::ceil(px.width)), int(std::ceil(px.height))}};
    for (int i = 0; i < 4; ++i) {
      engine::Vec2 p = m.toPixels(target.corner[i]);
      q.corners[i] = {{p.x, p.y}, c, uv[i]};
    }
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    out_.push_back(q);
  }

  BareReplay& replay_;
  std::vector<Quad>& out_;
};

BareReplay::BareReplay(SDL_Renderer* renderer, engine::FileAssets& assets,
                       const engine::ScreenMapping& mapping)
    : renderer_(renderer), assets_(assets), mapping_(mapping) {}

BareReplay::~BareReplay() {
  for (auto& [key, t] : textures_) {
    if (t) SDL_DestroyTexture(t);
  }
}

void BareReplay::add(const engine::DrawRecord& frame) {
  frames_.emplace_back();
  Collector collector(*this, frames_.back());
  frame.replay(collector);
}

double BareReplay::run(int rounds) const {
  static const int corners[6] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return milliseconds([&] {
           for (int round = 0; round < rounds; ++round) {
             for (const auto& frame : frames_) {
               SDL_RenderSetClipRect(renderer_, nullptr);
               SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
               SDL_RenderClear(renderer_);
               const SDL_Rect* clip = nullptr;
               for (const Quad& q : frame) {
                 if (!clip || !SDL_RectEquals(clip, &q.clip))
                   SDL_RenderSetClipRect(renderer_, clip = &q.clip);
                 SDL_RenderGeometry(renderer_, q.texture, q.corners, 4, corners, 6);
               }
               SDL_RenderPresent(renderer_);
             }
           }
         }) /
         (static_cast<double>(rounds) * std::max<size_t>(1, frames_.size()));
}

}  // namespace bench
