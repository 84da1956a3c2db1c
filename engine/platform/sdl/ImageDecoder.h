#pragma once
// ImageDecoder: pictures decoded ahead on worker threads, so that no frame has to wait on a PNG decode.
//  - `request` starts decoding a file unless its key was asked for already; decodes run on a few threads,
//    in the order asked. `finished` tells whether a decode is over; `take` hands its surface over (waiting
//    for it when it is still under way), once, as 32-bit RGBA; null for a file that cannot be decoded.
//  - `dropOlderThan` frees what was asked for before a given ticket and not taken (a picture built but not
//    drawn); a decode under way is freed when it ends. Whatever is left is freed with the decoder.

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

class ImageDecoder {
 public:
  ImageDecoder();
  ~ImageDecoder();
  ImageDecoder(const ImageDecoder&) = delete;
  ImageDecoder& operator=(const ImageDecoder&) = delete;

  void request(const std::string& key, std::filesystem::path file, std::uint64_t ticket);
  bool requested(const std::string& key) const;
  bool finished(const std::string& key) const;
  SDL_Surface* take(const std::string& key);
  void dropOlderThan(std::uint64_t ticket);

 private:
  struct Job {
    std::string key;
    std::filesystem::path file;
    std::uint64_t ticket = 0;
    SDL_Surface* surface = nullptr;
    bool finished = false;
    bool dropped = false;
  };

  void work();
  void free(Job& job);

  mutable std::mutex mutex_;
  std::condition_variable wanted_, decoded_;
  std::deque<std::shared_ptr<Job>> queue_;
  std::unordered_map<std::string, std::shared_ptr<Job>> jobs_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace engine
