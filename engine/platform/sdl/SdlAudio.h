#pragma once
// SdlAudio: the audio backend on SDL_mixer.
//  - Nothing is opened until `open`: the window opens the device once its first frame is on screen, since
//    opening takes about 100 ms. Sounds asked for before then are kept and start once it is open (music too).
//    Where no sound card can be opened it falls back to SDL's "dummy" driver: nothing is heard, everything
//    else behaves the same.
//  - Effects and voices play on mixer channels handed out by a ChannelPool: a new sound that finds every
//    channel taken releases the sound paused longest ago (its decoded sound is freed), never a sound that
//    plays. An id whose sound finished, was stopped or was released is dead: calls on it do nothing.
//  - No play call decodes. It checks the file at once (it resolves, begins like an MP3 or WAV file, an MP3's
//    first frame reads), so a voice start fails at once for a missing or undecodable file, and hands it to
//    the decoder's thread. The sound starts at the first `update` after it is decoded (the window calls it
//    every frame; the decoder wakes a window that waits for events), and a pause, resume or stop given before
//    then is honoured. A file that passes the check but fails to decode ends its sound silently.
//  - Effect files are decoded once and kept; a voice is decoded at each start, and its decoded sound is freed
//    once it has ended, been stopped or been released.
//  - Music is one stream (Mix_LoadMUS, which goes by the file's extension); pause and resume keep its place.
//  - Suspending output (the app went to the background) silences everything and restoring it brings back
//    exactly the sounds that were not paused on their own; each sound's own paused state is left as it was.
//  - Every call is made on one thread (the main thread); only the decoder has a thread of its own.

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/ChannelPool.h"
#include "engine/platform/sdl/SoundDecoder.h"

namespace engine {

class SdlAudio : public AudioBackend {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device, the first time only; whether the mixer is open.
  bool open();
  bool opened() const { return opened_; }
  // The SDL audio driver in use ("pulseaudio", "alsa", "dummy" ...).
  std::string driver() const;
  // Starts the sounds decoded since the last call.
  void update();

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

  // --- For tests and benchmarks
  // Returns once every sound asked for so far is decoded (or has failed to decode), and starts them.
  void waitForDecoding() {
    decoder_.waitUntilIdle();
    update();
  }
  // Whether the mixer is playing the sound now: started, and neither paused nor silenced by a suspend.
  bool sounding(std::uint64_t id);
  bool musicSounding();
  // Effects and voices holding a channel, playing or paused.
  int heldSounds();
  // Bytes of decoded sound held: the voices' own and the kept effects'.
  size_t decodedBytes();

 private:
  struct Sound {
    std::string file;
    bool effect = false;
    Mix_Chunk* chunk = nullptr;  // null while decoding; a voice's own, an effect's is kept in effectChunks_
    int channel = -1;            // from the pool, once decoded
    bool started = false;        // given to the mixer, which may have paused it
    bool paused = false;
  };
  struct Music {
    std::uint64_t id = 0;
    std::string file;  // empty: missing
    bool loop = false;
    bool paused = false;
    Mix_Music* stream = nullptr;
  };

  bool openMixer();
  void startMusic();
  void play(std::uint64_t id, Sound sound, SoundFormat format);
  void decoded(const SoundDecoder::Job& job, Mix_Chunk* chunk);
  void place(std::uint64_t id, Sound& sound);
  void startIfDue(std::uint64_t id, Sound& sound);
  Sound* live(std::uint64_t id);
  void dropEnded();
  void drop(std::uint64_t id);
  bool musicAlive() const;

  bool opening_ = false;  // `open` was called
  bool opened_ = false;
  bool suspended_ = false;
  ChannelPool pool_;
  std::map<std::uint64_t, Sound> sounds_;           // effects and voices that have not ended
  std::map<std::string, Mix_Chunk*> effectChunks_;  // by file; null for a file that did not decode
  Music music_;
  SoundDecoder decoder_;
};

}  // namespace engine
