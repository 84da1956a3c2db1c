#include "engine/platform/sdl/ImageDecoder.h"

#include <SDL_image.h>

#include "engine/platform/sdl/RgbaPicture.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
// A few threads: enough to decode a screen's pictures during a fade, few enough to leave the game its core.
int workerCount() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 5u)) - 1; }
}  // namespace

ImageDecoder::ImageDecoder() {
  IMG_Init(IMG_INIT_PNG);  // SDL_image loads its PNG decoder here, once, before any thread needs it
  for (int i = 0; i < workerCount(); ++i) workers_.emplace_back([this] { work(); });
}

ImageDecoder::~ImageDecoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wanted_.notify_all();
  for (auto& worker : workers_) worker.join();
  for (auto& [key, job] : jobs_) free(*job);
}

void ImageDecoder::request(const std::string& key, std::filesystem::path file, std::uint64_t ticket) {
  std::lock_guard lock(mutex_);
  if (jobs_.contains(key)) return;
  auto job = std::make_shared<Job>(Job{key, std::move(file), ticket});
  jobs_.emplace(key, job);
  queue_.push_back(std::move(job));
  wanted_.notify_one();
}

bool ImageDecoder::requested(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return jobs_.contains(key);
}

bool ImageDecoder::finished(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = jobs_.find(key);
  return it != jobs_.end() && it->second->finished;
}

SDL_Surface* ImageDecoder::take(const std::string& key) {
  std::unique_lock lock(mutex_);
  auto it = jobs_.find(key);
  if (it == jobs_.end()) return nullptr;
  auto job = it->second;
  jobs_.erase(it);
  decoded_.wait(lock, [&] { return job->finished; });
  return std::exchange(job->surface, nullptr);
}

void ImageDecoder::dropOlderThan(std::uint64_t ticket) {
  std::lock_guard lock(mutex_);
  std::erase_if(queue_, [&](const auto& job) { return job->ticket < ticket; });
  std::erase_if(jobs_, [&](auto& entry) {
    Job& job = *entry.second;
    if (job.ticket >= ticket) return false;
    job.dropped = true;  // a decode under way frees its surface when it ends
    free(job);
    return true;
  });
}

void ImageDecoder::work() {
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);  // the game's own thread comes first
  std::unique_lock lock(mutex_);
  while (true) {
    wanted_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    auto job = queue_.front();
    queue_.pop_front();
    lock.unlock();
    // RGB, grey and palette pictures are widened here, so that the main thread only uploads them.
    SDL_Surface* surface = loadRgbaPicture(job->file);
    lock.lock();
    job->surface = surface;
    job->finished = true;
    if (job->dropped) free(*job);
    decoded_.notify_all();
  }
}

void ImageDecoder::free(Job& job) {
  if (job.surface) SDL_FreeSurface(job.surface);
  job.surface = nullptr;
}

}  // namespace engine
