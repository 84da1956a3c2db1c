#pragma once
// HeadlessAudio: an audio backend that plays nothing and remembers what would be sounding.
//  - A voice start fails when its file does not resolve or does not begin like an MP3 or WAV file; effects
//    and music with such files are remembered as silent sounds that have already ended.
//  - Sounds never end by themselves (there is no clock of sound); a test ends one with `finish`.
//  - Effects and voices hold channels as on the real mixer (ChannelPool, the same count and the same rule):
//    a new sound that finds every channel taken releases the sound paused longest ago, which has ended then.
//  - Pause, resume and stop act on sounds that have not ended; suspending output leaves each sound's own
//    paused state as it was.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/ChannelPool.h"

namespace engine {

// Whether a resource resolves to a file that begins like an MP3 (an ID3 tag or an MPEG frame) or a WAV file.
bool looksLikeSound(const std::string& path);

class HeadlessAudio : public AudioBackend {
 public:
  enum class Kind { Music, Effect, Voice };
  struct Sound {
    Kind kind;
    std::string path;
    bool paused = false;
    bool ended = false;
  };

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
  void suspendOutput() override { suspended_ = true; }
  void restoreOutput() override { suspended_ = false; }

  // Decides whether a path holds a playable sound (looksLikeSound unless replaced).
  void setSoundCheck(std::function<bool(const std::string& path)> check) { check_ = std::move(check); }

  // --- For tests
  // The sound reaches its end (a voice finished speaking, an effect died away).
  void finish(std::uint64_t id);
  void finishAll();
  const Sound* sound(std::uint64_t id) const;
  // The sound with this handle is playing: alive, not paused, output not suspended.
  bool audible(std::uint64_t id) const;
  bool suspended() const { return suspended_; }
  // The id of the music that was started last, if any.
  std::optional<std::uint64_t> music() const { return music_; }
  // How many effects and voices hold a channel (and on the real mixer a decoded sound), playing or paused.
  int heldSounds() const { return pool_.held(); }

 private:
  Sound* live(std::uint64_t id);
  // Starts an effect or a voice on a channel of the pool.
  void start(std::uint64_t id, Sound sound);
  bool playable(const std::string& path) const { return check_ ? check_(path) : looksLikeSound(path); }

  std::map<std::uint64_t, Sound> sounds_;
  std::optional<std::uint64_t> music_;
  ChannelPool pool_;
  bool suspended_ = false;
  std::function<bool(const std::string&)> check_;
};

}  // namespace engine
