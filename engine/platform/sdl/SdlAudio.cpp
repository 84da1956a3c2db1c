#include "engine/platform/sdl/SdlAudio.h"

#include <SDL.h>

#include "engine/app/Engine.h"

namespace engine {

namespace {

constexpr int kBufferFrames = 1024;
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;

std::optional<std::string> resolvedFile(const std::string& path) {
  auto file = Engine::current().resources().resolve(path);
  if (!file) return std::nullopt;
  return file->string();
}

bool tryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

SdlAudio::SdlAudio() { opened_ = openMixer(); }

bool SdlAudio::openMixer() {
  Mix_Init(MIX_INIT_MP3);
  if (!tryOpen()) {
    // No sound card (or no sound server): run silently on the dummy driver.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (!tryOpen()) return false;
  }
  channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
  return true;
}

SdlAudio::~SdlAudio() {
  if (!opened_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& c : channels_) release(c);
  for (auto& [path, chunk] : effects_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  if (music_) Mix_FreeMusic(music_);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::driver() const {
  const char* name = SDL_GetCurrentAudioDriver();
  return name ? name : "";
}

void SdlAudio::release(Channel& channel) {
  if (channel.voice) Mix_FreeChunk(channel.voice);
  if (channel.id) channelOf_.erase(channel.id);
  channel = Channel{};
}

int SdlAudio::start(std::uint64_t id, Mix_Chunk* chunk, bool ownsChunk) {
  int ch = Mix_PlayChannel(-1, chunk, 0);
  if (ch < 0 && channels_.size() < static_cast<size_t>(kMostChannels)) {
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channels_.size()) * 2)));
    ch = Mix_PlayChannel(-1, chunk, 0);
  }
  if (ch < 0 || static_cast<size_t>(ch) >= channels_.size()) {
    if (ch >= 0) Mix_HaltChannel(ch);
    if (ownsChunk) Mix_FreeChunk(chunk);
    return -1;
  }
  release(channels_[ch]);  // the sound that had this channel ended: its id is dead now
  channels_[ch] = Channel{id, ownsChunk ? chunk : nullptr, false};
  channelOf_[id] = ch;
  if (suspended_) Mix_Pause(ch);
  return ch;
}

int SdlAudio::liveChannel(std::uint64_t id) {
  auto it = channelOf_.find(id);
  if (it == channelOf_.end()) return -1;
  int ch = it->second;
  if (channels_[ch].id != id || !Mix_Playing(ch)) return -1;  // Mix_Playing counts paused channels too
  return ch;
}

Mix_Chunk* SdlAudio::effectChunk(const std::string& path) {
  auto it = effects_.find(path);
  if (it != effects_.end()) return it->second;
  auto file = resolvedFile(path);
  Mix_Chunk* chunk = file ? Mix_LoadWAV(file->c_str()) : nullptr;
  effects_[path] = chunk;
  return chunk;
}

void SdlAudio::playEffect(std::uint64_t id, const std::string& path) {
  if (!opened_) return;
  if (Mix_Chunk* chunk = effectChunk(path)) start(id, chunk, false);
}

bool SdlAudio::playVoice(std::uint64_t id, const std::string& path) {
  if (!opened_) return false;
  auto file = resolvedFile(path);
  Mix_Chunk* chunk = file ? Mix_LoadWAV(file->c_str()) : nullptr;  // decodes by content, not by name
  if (!chunk) return false;
  return start(id, chunk, true) >= 0;
}

void SdlAudio::pause(std::uint64_t id) {
  int ch = liveChannel(id);
  if (ch < 0) return;
  channels_[ch].paused = true;
  Mix_Pause(ch);
}

void SdlAudio::resume(std::uint64_t id) {
  int ch = liveChannel(id);
  if (ch < 0) return;
  channels_[ch].paused = false;
  if (!suspended_) Mix_Resume(ch);
}

void SdlAudio::stop(std::uint64_t id) {
  int ch = liveChannel(id);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  release(channels_[ch]);
}

bool SdlAudio::alive(std::uint64_t id) { return liveChannel(id) >= 0; }

bool SdlAudio::paused(std::uint64_t id) {
  int ch = liveChannel(id);
  return ch >= 0 && channels_[ch].paused;
}

bool SdlAudio::sounding(std::uint64_t id) {
  int ch = liveChannel(id);
  return ch >= 0 && !Mix_Paused(ch);
}

bool SdlAudio::musicSounding() const { return music_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void SdlAudio::playMusic(std::uint64_t id, const std::string& path, bool loop) {
  if (!opened_) return;
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  auto file = resolvedFile(path);
  music_ = file ? Mix_LoadMUS(file->c_str()) : nullptr;
  musicId_ = id;
  musicPaused_ = false;
  if (!music_) return;
  Mix_PlayMusic(music_, loop ? -1 : 1);
  if (suspended_) Mix_PauseMusic();
}

void SdlAudio::pauseMusic(std::uint64_t id) {
  if (!music_ || id != musicId_) return;
  musicPaused_ = true;
  Mix_PauseMusic();
}

void SdlAudio::resumeMusic(std::uint64_t id) {
  if (!music_ || id != musicId_) return;
  musicPaused_ = false;
  if (!suspended_) Mix_ResumeMusic();
}

void SdlAudio::suspendOutput() {
  if (!opened_ || suspended_) return;
  suspended_ = true;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void SdlAudio::restoreOutput() {
  if (!opened_ || !suspended_) return;
  suspended_ = false;
  for (size_t ch = 0; ch < channels_.size(); ++ch) {
    if (channels_[ch].id && !channels_[ch].paused) Mix_Resume(static_cast<int>(ch));
  }
  if (music_ && !musicPaused_) Mix_ResumeMusic();
}

}  // namespace engine
