#pragma once
// SoundDecoder: turns sound files into mixer chunks on a thread of its own, so that no play call waits for a
// decode (a spoken prompt takes 5 to 11 ms to decode).
//  - MP3 files are decoded with libmpg123 straight to the mixer's rate; WAV files are read by SDL; both are
//    then converted to the mixer's format where it differs. Neither takes the mixer's lock, so the mixer, and
//    the main thread's calls on it, go on while a file decodes (SDL_mixer's own MP3 loading holds that lock
//    for the whole decode).
//  - Jobs are decoded one at a time, in the order they were added, on a thread of low priority: on a busy
//    device the frames come first. A job can be cancelled until its turn comes.
//  - Nothing is decoded before `start`: the mixer's format is known only once the mixer is open.
//  - Decoded chunks wait until the owner takes them (`takeResults`) on its own thread; the decoder never
//    touches the mixer's channels, so the owner needs no lock of its own.

#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/SoundFile.h"

namespace engine {

struct MixerFormat {
  int frequency = MIX_DEFAULT_FREQUENCY;
  Uint16 format = MIX_DEFAULT_FORMAT;
  int channels = 2;
};

// Whether a file can be decoded, checked without decoding it: it begins like an MP3 or WAV file, and an MP3
// file has a first frame that reads. Takes a fraction of a millisecond.
SoundFormat decodableFormat(const std::filesystem::path& file);

// Decodes the whole file into a chunk of the mixer's format, on the calling thread; null when it cannot.
Mix_Chunk* decodeSound(const std::filesystem::path& file, SoundFormat format, const MixerFormat& mixer);

class SoundDecoder {
 public:
  struct Job {
    std::uint64_t id = 0;
    std::filesystem::path file;
    SoundFormat format = SoundFormat::None;
    bool effect = false;  // for the receiver: an effect's chunk is kept for its later plays
  };
  struct Result {
    Job job;
    Mix_Chunk* chunk = nullptr;  // the receiver owns it; null when the file could not be decoded
  };

  // `ready` runs on the decoder's thread each time a result is there to take.
  explicit SoundDecoder(std::function<void()> ready) : ready_(std::move(ready)) {}
  ~SoundDecoder() { stop(); }
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  void start(const MixerFormat& mixer);
  void add(Job job);
  // Drops the job of this id if its turn has not come yet.
  void cancel(std::uint64_t id);
  std::vector<Result> takeResults();
  // Returns once every job added so far is decoded or dropped (at once when not started).
  void waitUntilIdle();
  // Ends the thread after the job being decoded; the jobs not decoded and the results not taken are dropped.
  void stop();

 private:
  void run();
  bool nextJob(Job& job);
  void finished(Result result);

  std::function<void()> ready_;
  MixerFormat mixer_;
  std::mutex mutex_;  // held only to hand jobs and results over, never during a decode
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  std::vector<Result> results_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
