#include "engine/platform/sdl/TextureCache.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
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

void TextureCache::prefetch(const std::string& path) {
  if (entries_.contains(path) || decoder_.requested(path) || !decodable(path)) return;
  if (auto file = Engine::current().resources().resolve(path)) decoder_.request(path, *file, frame_);
}

bool TextureCache::ready(const std::string& path) const {
  return entries_.contains(path) || !decoder_.requested(path) || decoder_.finished(path);
}

// The coming frame is drawn after the next beginFrame, as frame_ + 1: its textures are marked so already,
// which keeps them through that frame's release and tells them from the frame on screen's.
bool TextureCache::prepare(const std::vector<std::string>& frame) {
  const std::uint64_t coming = frame_ + 1;
  std::vector<const std::string*> waiting;
  for (const std::string& path : frame) {
    if (auto it = entries_.find(path); it != entries_.end()) {
      it->second.lastDrawn = coming;
    } else {
      prefetch(path);
      if (decoder_.requested(path)) waiting.push_back(&path);  // a missing picture has nothing to wait for
    }
  }
  std::size_t allowance = kUploadBytesPerFrame;
  bool uploaded = false;
  for (const std::string* path : waiting) {
    if (entries_.contains(*path) || !decoder_.finished(*path)) continue;  // drawn twice, or still decoding
    Size size = assets_.peekImageSize(*path);
    std::size_t bytes = std::size_t(size.width) * std::size_t(size.height) * 4;
    if (uploaded && bytes > allowance) break;
    releaseOldest(coming, bytes);
    entries_.emplace(*path, load(*path)).first->second.lastDrawn = coming;
    allowance -= std::min(allowance, bytes);
    uploaded = true;
  }
  return waiting.empty();
}

// Missing images, and images too large to be real, are never decoded.
bool TextureCache::decodable(const std::string& path) const { return !assets_.peekImageSize(path).empty(); }

TextureCache::Entry TextureCache::load(const std::string& path) {
  Entry entry;
  prefetch(path);
  SDL_Surface* surface = decoder_.take(path);
  if (!surface) return entry;
  entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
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
  if (bytes_ > budget_) releaseOldest(frame_);
  if (frame_ > kPrefetchFrames) decoder_.dropOlderThan(frame_ - kPrefetchFrames);
  ++frame_;
}

// At a frame's beginning the textures kept are those of the frame just finished (drawn as frame_).
void TextureCache::releaseOldest(std::uint64_t keptFrom, std::size_t incoming) {
  if (bytes_ + incoming <= budget_) return;
  std::vector<std::unordered_map<std::string, Entry>::iterator> candidates;
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->second.texture && it->second.lastDrawn < keptFrom) candidates.push_back(it);
  }
  std::sort(candidates.begin(), candidates.end(), [](auto a, auto b) {
    return a->second.lastDrawn != b->second.lastDrawn ? a->second.lastDrawn < b->second.lastDrawn
                                                      : a->first < b->first;
  });
  for (auto it : candidates) {
    if (bytes_ + incoming <= budget_) break;
    bytes_ -= it->second.bytes;
    SDL_DestroyTexture(it->second.texture);
    entries_.erase(it);
  }
#ifdef __GLIBC__
  malloc_trim(0);  // what the pictures took goes back to the system, not only to the allocator's free lists
#endif
}

bool TextureCache::holds(const std::string& path) const {
  auto it = entries_.find(path);
  return it != entries_.end() && it->second.texture;
}

}  // namespace engine
