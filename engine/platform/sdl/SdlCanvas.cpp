#include "engine/platform/sdl/SdlCanvas.h"

#include <SDL_ttf.h>

#include <cmath>

namespace engine {

namespace {

constexpr size_t kTextCacheLimit = 256;

Uint8 channel(float fraction) {
  return static_cast<Uint8>(std::lround(std::clamp(fraction, 0.f, 1.f) * 255));
}

std::uint32_t packed(const Color& c) {
  return std::uint32_t(channel(c.r)) << 24 | std::uint32_t(channel(c.g)) << 16 |
         std::uint32_t(channel(c.b)) << 8 | channel(c.a);
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, FileAssets& assets, std::size_t textureBudget)
    : renderer_(renderer), assets_(assets), textures_(renderer, assets, textureBudget) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  assets_.watchImages([this](const std::string& path) { textures_.prefetch(path); });
}

SdlCanvas::~SdlCanvas() {
  assets_.watchImages(nullptr);
  flush();
  for (auto& [key, t] : texts_) {
    if (t.texture) SDL_DestroyTexture(t.texture);
  }
}

bool SdlCanvas::prepare(const DrawRecord& frame) {
  std::vector<std::string> pictures;
  frame.forEachImage([&](const std::string& path) { pictures.push_back(path); });
  return textures_.prepare(pictures);
}

void SdlCanvas::clear() {
  flush();
  textures_.beginFrame();
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_.reset();
  drawCalls_ = 0;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlCanvas::flush() {
  if (batch_.indices.empty()) return;
  SDL_RenderGeometry(renderer_, batch_.texture, batch_.vertices.data(),
                     static_cast<int>(batch_.vertices.size()), batch_.indices.data(),
                     static_cast<int>(batch_.indices.size()));
  ++drawCalls_;
  batch_.vertices.clear();
  batch_.indices.clear();
}

bool SdlCanvas::applyClip(const ClipRect& clip) {
  Rect area{0, 0, mapping_.design.width, mapping_.design.height};
  if (clip) area = area.intersect(*clip);
  if (area.empty()) return false;
  Rect px = mapping_.toPixels(area);
  int left = static_cast<int>(std::floor(px.x)), top = static_cast<int>(std::floor(px.y));
  int right = static_cast<int>(std::ceil(px.x + px.width)),
      bottom = static_cast<int>(std::ceil(px.y + px.height));
  SDL_Rect r{left, top, right - left, bottom - top};
  if (clip_ && SDL_RectEquals(&*clip_, &r)) return true;
  flush();  // the quads gathered so far keep the clip they were drawn with
  SDL_RenderSetClipRect(renderer_, &r);
  clip_ = r;
  return true;
}

void SdlCanvas::drawQuad(SDL_Texture* texture, const Quad& target, const SDL_FPoint uv[4], SDL_Color color) {
  if (texture != batch_.texture) {
    flush();
    batch_.texture = texture;
  }
  int first = static_cast<int>(batch_.vertices.size());
  for (int i = 0; i < 4; ++i) {
    Vec2 p = mapping_.toPixels(target.corner[i]);
    batch_.vertices.push_back({{p.x, p.y}, color, uv ? uv[i] : SDL_FPoint{0, 0}});
  }
  for (int corner : {0, 1, 2, 0, 2, 3}) batch_.indices.push_back(first + corner);
}

void SdlCanvas::drawImage(const std::string& path, const Rect& source, const Quad& target, float alpha,
                          const ClipRect& clip) {
  if (alpha <= 0) return;
  SDL_Texture* t = textures_.texture(path);
  if (!t || !applyClip(clip)) return;
  int w = 0, h = 0;
  SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
  if (w <= 0 || h <= 0) return;
  float u0 = source.x / w, u1 = (source.x + source.width) / w;
  float v0 = source.y / h, v1 = (source.y + source.height) / h;
  // Quad corners run lower-left, lower-right, upper-right, upper-left; image rows run top down.
  const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  drawQuad(t, target, uv, {255, 255, 255, channel(alpha)});
}

SDL_Texture* SdlCanvas::textTexture(const FontSpec& font, const std::string& text) {
  int pixelSize = static_cast<int>(std::lround(font.size * mapping_.scale));
  TextKey key{font.name, pixelSize, packed(font.color), text};
  auto it = texts_.find(key);
  if (it != texts_.end()) return it->second.texture;
  if (texts_.size() >= kTextCacheLimit) {
    flush();  // the gathered quads may use these textures
    for (auto& [k, t] : texts_) {
      if (t.texture) SDL_DestroyTexture(t.texture);
    }
    texts_.clear();
  }
  SDL_Texture* t = nullptr;
  if (TTF_Font* f = assets_.font(font.name, pixelSize)) {
    SDL_Color c{channel(font.color.r), channel(font.color.g), channel(font.color.b), 255};
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), c)) {
      t = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
      if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
  }
  texts_[key].texture = t;
  return t;
}

void SdlCanvas::drawText(const FontSpec& font, const std::string& text, const Quad& target, float alpha,
                         const ClipRect& clip) {
  if (text.empty() || alpha <= 0 || !applyClip(clip)) return;
  SDL_Texture* t = textTexture(font, text);
  if (!t) return;
  const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  drawQuad(t, target, uv, {255, 255, 255, channel(alpha * font.color.a)});
}

void SdlCanvas::drawLine(Vec2 from, Vec2 to, float width, const Color& color, const ClipRect& clip) {
  Vec2 d = to - from;
  float length = d.length();
  if (length <= 0 || width <= 0 || color.a <= 0 || !applyClip(clip)) return;
  Vec2 n = Vec2{-d.y, d.x} * (width / 2 / length);
  Quad q{{from - n, to - n, to + n, from + n}};
  drawQuad(nullptr, q, nullptr, {channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
}

void SdlCanvas::fillRect(const Rect& rect, const Color& color) {
  if (color.a <= 0 || !applyClip(std::nullopt)) return;
  Quad q = transformRect(Affine{}, rect);
  drawQuad(nullptr, q, nullptr, {channel(color.r), channel(color.g), channel(color.b), channel(color.a)});
}

}  // namespace engine
