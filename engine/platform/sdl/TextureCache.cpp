#include "engine/platform/sdl/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/app/Engine.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer, FileAssets& assets, std::size_t budgetBytes)
    : renderer_(renderer), assets_(assets), budget_(budgetBytes) {}

TextureCache::~TextureCache() {
  for (auto& [path, entry] : entries_) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
  }
}

SDL_Texture* TextureCache::texture(const std::string& path) {
  auto it = entries_.find(path);
  if (it == entries_.end()) it = entries_.emplace(path, load(path)).first;
  it->second.lastDrawn = frame_;
  return it->second.texture;
}

TextureCache::Entry TextureCache::load(const std::string& path) {
  Entry entry;
  if (assets_.imageSize(path).empty()) return entry;  // missing, or too large to be real: never decoded
  auto file = Engine::current().resources().resolve(path);
  if (!file) return entry;
  entry.texture = IMG_LoadTexture(renderer_, file->string().c_str());
  if (!entry.texture) return entry;
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  int w = 0, h = 0;
  SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
  entry.bytes = std::size_t(w) * std::size_t(h) * 4;
  bytes_ += entry.bytes;
  ++loads_;
  return entry;
}

void TextureCache::beginFrame() {
  if (bytes_ > budget_) releaseOldest();
  ++frame_;
}

// Releases the textures not drawn in the frame just finished, the one drawn longest ago first, until the
// rest fit the budget.
void TextureCache::releaseOldest() {
  std::vector<std::unordered_map<std::string, Entry>::iterator> candidates;
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->second.texture && it->second.lastDrawn < frame_) candidates.push_back(it);
  }
  std::sort(candidates.begin(), candidates.end(), [](auto a, auto b) {
    return a->second.lastDrawn != b->second.lastDrawn ? a->second.lastDrawn < b->second.lastDrawn
                                                      : a->first < b->first;
  });
  for (auto it : candidates) {
    if (bytes_ <= budget_) break;
    bytes_ -= it->second.bytes;
    SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
  }
}

bool TextureCache::holds(const std::string& path) const {
  auto it = entries_.find(path);
  return it != entries_.end() && it->second.texture;
}

}  // namespace engine
