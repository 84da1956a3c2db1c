#pragma once
// Audio: background music, fire-and-forget sound effects and voices, each sound known by a handle.
//  - Handles are unique for the whole run and never reused; 0 is no sound.
//  - A call on an ended, stopped or unknown handle, on a handle of another kind of sound, or on a music
//    handle that newer music replaced does nothing (and is still traced): it never reaches the backend.
//  - Effects' stop-all, pause-all and resume-all never touch voices or music; resume-all resumes only the
//    effects that pause-all paused.
//  - A missing or undecodable effect or music file plays nothing and does not fail; a voice start reports it
//    (no handle), so the caller can tell.
//  - Backends hold a bounded set of sounds (ChannelPool): a paused effect or voice may be released to make
//    room for a new sound, and its handle then behaves as ended.
//  - Going to the background suspends all output; coming back restores it without changing any sound's own
//    paused state.
//  - Every call is traced: "music play PATH loop", "effect play PATH #H", "voice pause #H", ...

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace engine {

class Trace;

struct SoundHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(SoundHandle, SoundHandle) = default;
};

// What a platform supplies. Ids come from the facade; the backend maps them to its channels.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void playMusic(std::uint64_t id, const std::string& path, bool loop) = 0;
  virtual void pauseMusic(std::uint64_t id) = 0;
  virtual void resumeMusic(std::uint64_t id) = 0;
  virtual void playEffect(std::uint64_t id, const std::string& path) = 0;
  // Returns false when the file is missing or cannot be decoded.
  virtual bool playVoice(std::uint64_t id, const std::string& path) = 0;
  // Pause, resume and stop one effect or voice; nothing when it has ended.
  virtual void pause(std::uint64_t id) = 0;
  virtual void resume(std::uint64_t id) = 0;
  virtual void stop(std::uint64_t id) = 0;
  // Whether the sound is still playing or paused (not ended or stopped).
  virtual bool alive(std::uint64_t id) = 0;
  virtual bool paused(std::uint64_t id) = 0;
  virtual void suspendOutput() = 0;
  virtual void restoreOutput() = 0;
};

class Audio {
 public:
  Audio(AudioBackend& backend, const Trace& trace) : backend_(backend), trace_(trace) {}

  SoundHandle playMusic(const std::string& path, bool loop);
  void pauseMusic(SoundHandle h);
  void resumeMusic(SoundHandle h);

  SoundHandle playEffect(const std::string& path);
  void pauseEffect(SoundHandle h);
  void stopAllEffects();
  void pauseAllEffects();
  void resumeAllEffects();

  std::optional<SoundHandle> playVoice(const std::string& path);
  void pauseVoice(SoundHandle h);
  void resumeVoice(SoundHandle h);
  void stopVoice(SoundHandle h);

  void suspendOutput() { backend_.suspendOutput(); }
  void restoreOutput() { backend_.restoreOutput(); }

 private:
  SoundHandle nextHandle() { return SoundHandle{++lastId_}; }
  void dropEnded();
  bool isCurrentMusic(SoundHandle h);
  // Whether `h` is one of `sounds` and still playing or paused; forgets it once it has ended.
  bool isLive(std::set<std::uint64_t>& sounds, SoundHandle h);

  AudioBackend& backend_;
  const Trace& trace_;
  std::uint64_t lastId_ = 0;
  SoundHandle music_;                // the latest music; only its handle reaches the backend
  std::set<std::uint64_t> effects_;  // effects that may still sound
  std::set<std::uint64_t> voices_;   // voices that may still sound
  std::set<std::uint64_t> pausedByPauseAll_;
};

}  // namespace engine
