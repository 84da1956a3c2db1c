#pragma once
// TextureCache: the textures of images, loaded when first drawn and kept within a byte budget.
//  - A texture costs width x height x 4 bytes.
//  - When a frame begins and the kept textures cost more than the budget, the ones drawn longest ago are
//    released until they fit again; a texture drawn in the frame just finished is never released, so a
//    screen whose own pictures outgrow the budget keeps them all.
//  - A released picture is loaded again, the same, when it is drawn again.
//  - An image the assets call missing (absent, undecodable, too large to be real) gets no texture and is
//    never decoded.
//  - Pictures are decoded on worker threads (ImageDecoder): `prefetch` starts a decode as soon as a picture
//  is
//    built, so that by the time it is first drawn only its upload is left. `ready` tells whether drawing a
//    picture now would have to wait for its decode. A prefetched picture not drawn within kPrefetchFrames is
//    dropped (it is decoded again when it is drawn).
//  - `prepare` readies the pictures of the coming frame ahead of its draw: it starts their decodes and
//    uploads the decoded ones while kUploadBytesPerFrame lasts (the first upload always fits), so that a
//    screen of new pictures is uploaded over a few frames rather than all in the frame that first shows it.
//    Before an upload would outgrow the budget it releases textures the coming frame does not draw, the one
//    drawn longest ago first (the frame on screen may lose its own: it is not drawn again).

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/FileAssets.h"
#include "engine/platform/sdl/ImageDecoder.h"

namespace engine {

class TextureCache {
 public:
  static constexpr std::size_t kDefaultBudget = std::size_t{32} << 20;

  TextureCache(SDL_Renderer* renderer, FileAssets& assets, std::size_t budgetBytes = kDefaultBudget);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  static constexpr std::uint64_t kPrefetchFrames = 120;

  // The image's texture for drawing in this frame (null when the image is missing).
  SDL_Texture* texture(const std::string& path);
  // Starts decoding a picture that has no texture.
  void prefetch(const std::string& path);
  // What one frame may upload: about 4 ms of a software renderer's work, far less on a GPU.
  static constexpr std::size_t kUploadBytesPerFrame = std::size_t{4} << 20;
  // Whether every picture of the coming frame can be drawn now, none waiting for its decode or its upload;
  // if not, readies them as far as one frame's uploads go.
  bool prepare(const std::vector<std::string>& frame);
  // Whether the picture can be drawn now without waiting for its decode.
  bool ready(const std::string& path) const;
  // Ends a frame: releases what the budget cannot keep.
  void beginFrame();

  std::size_t budget() const { return budget_; }
  std::size_t bytes() const { return bytes_; }
  bool holds(const std::string& path) const;
  // Textures loaded so far; a picture loaded again after its release counts again.
  int loads() const { return loads_; }

 private:
  struct Entry {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastDrawn = 0;
  };

  Entry load(const std::string& path);
  bool decodable(const std::string& path) const;
  // Releases textures drawn before `keptFrom`, the one drawn longest ago first, until `incoming` more bytes
  // fit the budget.
  void releaseOldest(std::uint64_t keptFrom, std::size_t incoming = 0);

  SDL_Renderer* renderer_;
  FileAssets& assets_;
  std::size_t budget_;
  ImageDecoder decoder_;
  std::unordered_map<std::string, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  int loads_ = 0;
};

}  // namespace engine
