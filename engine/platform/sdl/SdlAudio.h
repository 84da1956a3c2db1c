#pragma once
// SdlAudio: the audio backend on SDL_mixer.
//  - The mixer opens with a buffer of 1024 frames, so a tap's sound comes at once. Where no sound card can be
//    opened it falls back to SDL's "dummy" driver: nothing is heard, everything else behaves the same.
//  - Effects and voices play on mixer channels; each id maps to the channel it was started on, and an id
//    whose channel finished or was taken by a later sound is dead (calls on it do nothing).
//  - Effect files are decoded once and kept; a voice is decoded when it starts, and its start fails for a
//    missing or undecodable file. A missing effect or music file plays nothing.
//  - Music is one stream (Mix_LoadMUS, which goes by the file's extension); pause and resume keep its place.
//  - Suspending output (the app went to the background) silences everything and restoring it brings back
//    exactly the sounds that were not paused on their own; each sound's own paused state is left as it was.

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

class SdlAudio : public AudioBackend {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool opened() const { return opened_; }
  // The SDL audio driver in use ("pulseaudio", "alsa", "dummy" ...).
  std::string driver() const;

  void playMusic(std::uint64_t id, const std::string& path, bool loop) override;
  void pauseMusic(std::uint64_t id) override;
  void resumeMusic(std::uint64_t id) override;
  void playEffect(std::uint64_t id, const std::string& path) override;
  bool playVoice(std::uint64_t id, const std::string& path) override;
  void pause(std::uint64_t id) override;
  void resume(std::uint64_t id) override;
  void stop(std::uint64_t id) override;
  bool alive(std::uint64_t id) override;
  bool paused(std::uint64_t id) override;
  void suspendOutput() override;
  void restoreOutput() override;

  // Whether the mixer is playing the sound now: alive, and neither paused nor silenced by a suspend.
  bool sounding(std::uint64_t id);
  bool musicSounding() const;

 private:
  struct Channel {
    std::uint64_t id = 0;
    Mix_Chunk* voice = nullptr;  // a voice's own decoded sound, freed when the channel is reused or stopped
    bool paused = false;
  };

  bool openMixer();
  int start(std::uint64_t id, Mix_Chunk* chunk, bool ownsChunk);
  int liveChannel(std::uint64_t id);
  void release(Channel& channel);
  Mix_Chunk* effectChunk(const std::string& path);

  bool opened_ = false;
  bool suspended_ = false;
  std::vector<Channel> channels_;
  std::map<std::uint64_t, int> channelOf_;
  std::map<std::string, Mix_Chunk*> effects_;
  Mix_Music* music_ = nullptr;
  std::uint64_t musicId_ = 0;
  bool musicPaused_ = false;
};

}  // namespace engine
