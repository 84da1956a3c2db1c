#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>

#include "engine/app/Engine.h"

namespace engine {

namespace {

constexpr int kBufferFrames = 1024;

std::string resolvedFile(const std::string& path) {
  auto file = Engine::current().resources().resolve(path);
  return file ? file->string() : std::string();
}

bool tryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

MixerFormat mixerFormat() {
  MixerFormat mixer;
  Mix_QuerySpec(&mixer.frequency, &mixer.format, &mixer.channels);
  return mixer;
}

// Wakes a window loop that waits for events, so that a decoded sound starts without delay.
void wakeTheLoop() {
  static const Uint32 decoded = SDL_RegisterEvents(1);
  SDL_Event event{};
  event.type = decoded;
  SDL_PushEvent(&event);
}

}  // namespace

SdlAudio::SdlAudio() : decoder_(wakeTheLoop) {}

SdlAudio::~SdlAudio() {
  decoder_.stop();
  if (!opened_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [id, sound] : sounds_) {
    if (!sound.effect && sound.chunk) Mix_FreeChunk(sound.chunk);
  }
  for (auto& [file, chunk] : effectChunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  if (music_.stream) Mix_FreeMusic(music_.stream);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
  if (opening_) return opened_;
  opening_ = true;
  opened_ = openMixer();
  if (!opened_) {
    sounds_.clear();  // what was asked for before can never play: it has ended
    return false;
  }
  Mix_AllocateChannels(pool_.channels());
  startMusic();
  decoder_.start(mixerFormat());
  return true;
}

bool SdlAudio::openMixer() {
  Mix_Init(MIX_INIT_MP3);
  if (!tryOpen()) {
    // No sound card (or no sound server): run silently on the dummy driver.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!tryOpen()) return false;
  }
  return true;
}

std::string SdlAudio::driver() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

// --- Effects and voices

void SdlAudio::playEffect(std::uint64_t id, const std::string& path) {
  std::string file = resolvedFile(path);
  SoundFormat format = file.empty() ? SoundFormat::None : soundFormatOf(file);
  if (format == SoundFormat::None || (opening_ && !opened_)) return;  // plays nothing
  auto kept = effectChunks_.find(file);
  if (kept != effectChunks_.end() && !kept->second) return;  // did not decode before
  play(id, Sound{file, true, kept != effectChunks_.end() ? kept->second : nullptr}, format);
}

bool SdlAudio::playVoice(std::uint64_t id, const std::string& path) {
  std::string file = resolvedFile(path);
  SoundFormat format = file.empty() ? SoundFormat::None : decodableFormat(file);
  if (format == SoundFormat::None || (opening_ && !opened_)) return false;
  play(id, Sound{file, false}, format);
  return true;
}

void SdlAudio::play(std::uint64_t id, Sound sound, SoundFormat format) {
  Sound& kept = sounds_[id] = std::move(sound);
  if (kept.chunk) {
    place(id, kept);
  } else {
    decoder_.add({id, kept.file, format, kept.effect});
  }
}

void SdlAudio::update() {
  for (SoundDecoder::Result& result : decoder_.takeResults()) decoded(result.job, result.chunk);
}

void SdlAudio::decoded(const SoundDecoder::Job& job, Mix_Chunk* chunk) {
  auto it = sounds_.find(job.id);
  if (job.effect) {
    auto [kept, fresh] = effectChunks_.try_emplace(job.file.string(), chunk);
    if (!fresh && chunk != kept->second) Mix_FreeChunk(chunk);  // decoded twice: keep the first
    chunk = kept->second;
  }
  if (it == sounds_.end()) {  // stopped or released while it was decoded
    if (!job.effect && chunk) Mix_FreeChunk(chunk);
    return;
  }
  if (!chunk) {
    sounds_.erase(it);  // undecodable: it has ended
    return;
  }
  it->second.chunk = chunk;
  place(job.id, it->second);
}

void SdlAudio::place(std::uint64_t id, Sound& sound) {
  dropEnded();
  ChannelPool::Claim claim = pool_.claim(id);
  if (claim.released) drop(claim.released);
  if (pool_.channels() > Mix_AllocateChannels(-1)) Mix_AllocateChannels(pool_.channels());
  sound.channel = claim.channel;
  if (sound.paused) pool_.pause(id);
  startIfDue(id, sound);
}

void SdlAudio::startIfDue(std::uint64_t id, Sound& sound) {
  if (sound.started || sound.paused || suspended_ || sound.channel < 0) return;
  sound.started = true;
  if (Mix_PlayChannel(sound.channel, sound.chunk, 0) < 0) drop(id);
}

SdlAudio::Sound* SdlAudio::live(std::uint64_t id) {
  auto it = sounds_.find(id);
  if (it == sounds_.end()) return nullptr;
  if (it->second.started && !Mix_Playing(it->second.channel)) {  // Mix_Playing counts paused channels too
    drop(id);
    return nullptr;
  }
  return &it->second;
}

void SdlAudio::dropEnded() {
  for (auto it = sounds_.begin(); it != sounds_.end();) {
    auto next = std::next(it);
    live(it->first);
    it = next;
  }
}

void SdlAudio::drop(std::uint64_t id) {
  auto it = sounds_.find(id);
  if (it == sounds_.end()) return;
  Sound& sound = it->second;
  if (!sound.chunk) decoder_.cancel(id);
  if (sound.started) Mix_HaltChannel(sound.channel);
  if (!sound.effect && sound.chunk) Mix_FreeChunk(sound.chunk);
  pool_.free(id);
  sounds_.erase(it);
}

void SdlAudio::pause(std::uint64_t id) {
  Sound* sound = live(id);
  if (!sound) return;
  sound->paused = true;
  pool_.pause(id);
  if (sound->started) Mix_Pause(sound->channel);
}

void SdlAudio::resume(std::uint64_t id) {
  Sound* sound = live(id);
  if (!sound) return;
  sound->paused = false;
  pool_.resume(id);
  if (sound->started && !suspended_) Mix_Resume(sound->channel);
  startIfDue(id, *sound);
}

void SdlAudio::stop(std::uint64_t id) { drop(id); }

bool SdlAudio::alive(std::uint64_t id) { return live(id) || (id == music_.id && musicAlive()); }

bool SdlAudio::paused(std::uint64_t id) {
  if (id == music_.id) return musicAlive() && music_.paused;
  Sound* sound = live(id);
  return sound && sound->paused;
}

// --- Music

bool SdlAudio::musicAlive() const {
  if (music_.file.empty()) return false;
  if (!opened_) return !opening_;  // starts once the device is open, unless it could not be opened
  return music_.stream && Mix_PlayingMusic();
}

void SdlAudio::playMusic(std::uint64_t id, const std::string& path, bool loop) {
  if (opened_) Mix_HaltMusic();
  if (music_.stream) Mix_FreeMusic(music_.stream);
  music_ = Music{id, resolvedFile(path), loop};
  if (opened_) startMusic();
}

void SdlAudio::startMusic() {
  if (music_.file.empty()) return;
  music_.stream = Mix_LoadMUS(music_.file.c_str());
  if (!music_.stream) {
    music_.file.clear();  // plays nothing
    return;
  }
  Mix_PlayMusic(music_.stream, music_.loop ? -1 : 1);
  if (music_.paused || suspended_) Mix_PauseMusic();
}

void SdlAudio::pauseMusic(std::uint64_t id) {
  if (id != music_.id || !musicAlive()) return;
  music_.paused = true;
  if (music_.stream) Mix_PauseMusic();
}

void SdlAudio::resumeMusic(std::uint64_t id) {
  if (id != music_.id || !musicAlive()) return;
  music_.paused = false;
  if (music_.stream && !suspended_) Mix_ResumeMusic();
}

// --- Output as a whole

void SdlAudio::suspendOutput() {
  if (suspended_) return;
  suspended_ = true;
  if (!opened_) return;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void SdlAudio::restoreOutput() {
  if (!suspended_) return;
  suspended_ = false;
  if (!opened_) return;
  for (auto& [id, sound] : sounds_) {
    if (sound.started && !sound.paused) Mix_Resume(sound.channel);
  }
  for (auto it = sounds_.begin(); it != sounds_.end();) {
    auto next = std::next(it);
    startIfDue(it->first, it->second);  // decoded while away
    it = next;
  }
  if (music_.stream && !music_.paused) Mix_ResumeMusic();
}

// --- For tests and benchmarks

bool SdlAudio::sounding(std::uint64_t id) {
  Sound* sound = live(id);
  return sound && sound->started && !Mix_Paused(sound->channel);
}

bool SdlAudio::musicSounding() { return music_.stream && Mix_PlayingMusic() && !Mix_PausedMusic(); }

int SdlAudio::heldSounds() {
  dropEnded();
  return pool_.held();
}

size_t SdlAudio::decodedBytes() {
  dropEnded();
  size_t bytes = 0;
  for (const auto& [id, sound] : sounds_) {
    if (!sound.effect && sound.chunk) bytes += sound.chunk->alen;
  }
  for (const auto& [file, chunk] : effectChunks_) {
    if (chunk) bytes += chunk->alen;
  }
  return bytes;
}

}  // namespace engine
