#include "engine/audio/Audio.h"

#include "engine/app/Trace.h"

namespace engine {

namespace {
std::string tag(SoundHandle h) { return " #" + std::to_string(h.id); }
}  // namespace

SoundHandle Audio::playMusic(const std::string& path, bool loop) {
  SoundHandle h = nextHandle();
  trace_.write("music play " + path + (loop ? " loop" : ""));
  backend_.playMusic(h.id, path, loop);
  music_ = h;  // one music at a time: older handles are stale now
  return h;
}

void Audio::pauseMusic(SoundHandle h) {
  trace_.write("music pause");
  if (isCurrentMusic(h)) backend_.pauseMusic(h.id);
}

void Audio::resumeMusic(SoundHandle h) {
  trace_.write("music resume");
  if (isCurrentMusic(h)) backend_.resumeMusic(h.id);
}

bool Audio::isCurrentMusic(SoundHandle h) { return h && h == music_ && backend_.alive(h.id); }

bool Audio::isLive(std::set<std::uint64_t>& sounds, SoundHandle h) {
  if (!h || !sounds.contains(h.id)) return false;
  if (backend_.alive(h.id)) return true;
  sounds.erase(h.id);
  return false;
}

void Audio::dropEnded() {
  std::erase_if(effects_, [this](std::uint64_t id) { return !backend_.alive(id); });
  std::erase_if(pausedByPauseAll_, [this](std::uint64_t id) { return !effects_.contains(id); });
}

SoundHandle Audio::playEffect(const std::string& path) {
  dropEnded();
  SoundHandle h = nextHandle();
  trace_.write("effect play " + path + tag(h));
  backend_.playEffect(h.id, path);
  effects_.insert(h.id);
  return h;
}

void Audio::pauseEffect(SoundHandle h) {
  trace_.write("effect pause" + tag(h));
  if (isLive(effects_, h)) backend_.pause(h.id);
}

void Audio::stopAllEffects() {
  trace_.write("effect stop-all");
  for (std::uint64_t id : effects_) backend_.stop(id);
  effects_.clear();
  pausedByPauseAll_.clear();
}

void Audio::pauseAllEffects() {
  trace_.write("effect pause-all");
  dropEnded();
  for (std::uint64_t id : effects_) {
    if (backend_.paused(id)) continue;  // paused on purpose before: not ours to resume
    backend_.pause(id);
    pausedByPauseAll_.insert(id);
  }
}

void Audio::resumeAllEffects() {
  trace_.write("effect resume-all");
  dropEnded();
  for (std::uint64_t id : pausedByPauseAll_) backend_.resume(id);
  pausedByPauseAll_.clear();
}

std::optional<SoundHandle> Audio::playVoice(const std::string& path) {
  SoundHandle h = nextHandle();
  trace_.write("voice play " + path + tag(h));
  if (!backend_.playVoice(h.id, path)) return std::nullopt;
  std::erase_if(voices_, [this](std::uint64_t id) { return !backend_.alive(id); });
  voices_.insert(h.id);
  return h;
}

void Audio::pauseVoice(SoundHandle h) {
  trace_.write("voice pause" + tag(h));
  if (isLive(voices_, h)) backend_.pause(h.id);
}

void Audio::resumeVoice(SoundHandle h) {
  trace_.write("voice resume" + tag(h));
  if (isLive(voices_, h)) backend_.resume(h.id);
}

void Audio::stopVoice(SoundHandle h) {
  trace_.write("voice stop" + tag(h));
  if (!isLive(voices_, h)) return;
  backend_.stop(h.id);
  voices_.erase(h.id);
}

}  // namespace engine
