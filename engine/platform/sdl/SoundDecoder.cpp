#include "engine/platform/sdl/SoundDecoder.h"

#include <mpg123.h>

#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Raw samples and the layout they come in.
struct Samples {
  std::vector<Uint8> bytes;
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 2;
  int frequency = MIX_DEFAULT_FREQUENCY;
};

struct Mp3Closer {
  void operator()(mpg123_handle* h) const {
    mpg123_close(h);
    mpg123_delete(h);
  }
};
using Mp3 = std::unique_ptr<mpg123_handle, Mp3Closer>;

// Opens an MP3 file and reads up to its first frame; with `output`, samples come at its rate and channels
// (mono or stereo) as signed 16-bit.
Mp3 openMp3(const std::filesystem::path& file, const Samples* output) {
  static const bool ready = mpg123_init() == MPG123_OK;  // a no-op in newer libmpg123
  if (!ready) return nullptr;
  Mp3 mp3(mpg123_new(nullptr, nullptr));
  if (!mp3) return nullptr;
  mpg123_param(mp3.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  if (output) {
    mpg123_param(mp3.get(), MPG123_FORCE_RATE, output->frequency, 0);
    mpg123_format_none(mp3.get());
    mpg123_format(mp3.get(), output->frequency, output->channels == 1 ? MPG123_MONO : MPG123_STEREO,
                  MPG123_ENC_SIGNED_16);
    if (output->channels != 1) mpg123_param(mp3.get(), MPG123_ADD_FLAGS, MPG123_FORCE_STEREO, 0);
  }
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_open(mp3.get(), file.string().c_str()) != MPG123_OK ||
      mpg123_getformat(mp3.get(), &rate, &channels, &encoding) != MPG123_OK) {
    return nullptr;
  }
  return mp3;
}

std::optional<Samples> readMp3(const std::filesystem::path& file, const MixerFormat& mixer) {
  Samples samples{{}, AUDIO_S16SYS, mixer.channels == 1 ? 1 : 2, mixer.frequency};
  Mp3 mp3 = openMp3(file, &samples);
  if (!mp3) return std::nullopt;
  Uint8 block[32768];
  for (;;) {
    size_t got = 0;
    int status = mpg123_read(mp3.get(), block, sizeof block, &got);
    samples.bytes.insert(samples.bytes.end(), block, block + got);
    if (status == MPG123_DONE) break;
    if (status != MPG123_OK && status != MPG123_NEW_FORMAT) return std::nullopt;
  }
  if (samples.bytes.empty()) return std::nullopt;
  return samples;
}

std::optional<Samples> readWav(const std::filesystem::path& file) {
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &data, &length)) return std::nullopt;
  Samples samples{std::vector<Uint8>(data, data + length), spec.format, spec.channels, spec.freq};
  SDL_FreeWAV(data);
  return samples;
}

// The samples in the mixer's own format.
std::optional<std::vector<Uint8>> converted(Samples samples, const MixerFormat& mixer) {
  if (samples.format == mixer.format && samples.channels == mixer.channels &&
      samples.frequency == mixer.frequency) {
    return std::move(samples.bytes);
  }
  SDL_AudioStream* stream =
      SDL_NewAudioStream(samples.format, static_cast<Uint8>(samples.channels), samples.frequency,
                         mixer.format, static_cast<Uint8>(mixer.channels), mixer.frequency);
  if (!stream) return std::nullopt;
  std::optional<std::vector<Uint8>> out;
  if (SDL_AudioStreamPut(stream, samples.bytes.data(), static_cast<int>(samples.bytes.size())) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    out.emplace(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    int got = SDL_AudioStreamGet(stream, out->data(), static_cast<int>(out->size()));
    out->resize(static_cast<size_t>(got > 0 ? got : 0));
  }
  SDL_FreeAudioStream(stream);
  return out;
}

// A chunk that owns a copy of the bytes, as Mix_LoadWAV makes them (Mix_FreeChunk frees both).
Mix_Chunk* chunkOf(const std::vector<Uint8>& bytes) {
  if (bytes.empty()) return nullptr;
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes.size()));
  if (!chunk || !buffer) {
    SDL_free(chunk);
    SDL_free(buffer);
    return nullptr;
  }
  std::memcpy(buffer, bytes.data(), bytes.size());
  *chunk = Mix_Chunk{1, buffer, static_cast<Uint32>(bytes.size()), MIX_MAX_VOLUME};
  return chunk;
}

}  // namespace

SoundFormat decodableFormat(const std::filesystem::path& file) {
  SoundFormat format = soundFormatOf(file);
  if (format == SoundFormat::Mp3 && !openMp3(file, nullptr)) return SoundFormat::None;
  return format;
}

Mix_Chunk* decodeSound(const std::filesystem::path& file, SoundFormat format, const MixerFormat& mixer) {
  std::optional<Samples> samples;
  if (format == SoundFormat::Mp3) samples = readMp3(file, mixer);
  if (format == SoundFormat::Wav) samples = readWav(file);
  if (!samples) return nullptr;
  auto bytes = converted(std::move(*samples), mixer);
  return bytes ? chunkOf(*bytes) : nullptr;
}

void SoundDecoder::start(const MixerFormat& mixer) {
  if (thread_.joinable()) return;
  mixer_ = mixer;
  thread_ = std::thread([this] { run(); });
}

void SoundDecoder::add(Job job) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(std::move(job));
  changed_.notify_all();
}

void SoundDecoder::cancel(std::uint64_t id) {
  std::lock_guard lock(mutex_);
  std::erase_if(jobs_, [id](const Job& job) { return job.id == id; });
  changed_.notify_all();
}

std::vector<SoundDecoder::Result> SoundDecoder::takeResults() {
  std::lock_guard lock(mutex_);
  return std::exchange(results_, {});
}

void SoundDecoder::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  if (!thread_.joinable()) return;  // not started: nothing will be decoded
  changed_.wait(lock, [this] { return (jobs_.empty() && !busy_) || stopping_; });
}

void SoundDecoder::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
    changed_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
  for (const Result& result : takeResults()) Mix_FreeChunk(result.chunk);
}

bool SoundDecoder::nextJob(Job& job) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !jobs_.empty() || stopping_; });
  if (stopping_) return false;
  job = std::move(jobs_.front());
  jobs_.pop_front();
  busy_ = true;
  return true;
}

void SoundDecoder::finished(Result result) {
  {
    std::lock_guard lock(mutex_);
    results_.push_back(std::move(result));
    busy_ = false;
    changed_.notify_all();
  }
  if (ready_) ready_();
}

void SoundDecoder::run() {
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_LOW);  // a decode must never keep the frames waiting for a core
  Job job;
  while (nextJob(job)) {
    Mix_Chunk* chunk = decodeSound(job.file, job.format, mixer_);
    finished({std::move(job), chunk});
  }
  SDL_TLSCleanup();  // SDL's own data of this thread (its error text), which it frees only for its threads
}

}  // namespace engine
