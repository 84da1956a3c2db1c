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
  return h;
}

void Audio::pauseMusic(SoundHandle h) {
  trace_.write("music pause");
  if (h) backend_.pauseMusic(h.id);
}

void Audio::resumeMusic(SoundHandle h) {
  trace_.write("music resume");
  if (h) backend_.resumeMusic(h.id);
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
  if (effects_.contains(h.id)) backend_.pause(h.id);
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
  return h;
}

void Audio::pauseVoice(SoundHandle h) {
  trace_.write("voice pause" + tag(h));
  if (h && !effects_.contains(h.id)) backend_.pause(h.id);
}

void Audio::resumeVoice(SoundHandle h) {
  trace_.write("voice resume" + tag(h));
  if (h && !effects_.contains(h.id)) backend_.resume(h.id);
}

void Audio::stopVoice(SoundHandle h) {
  trace_.write("voice stop" + tag(h));
  if (h && !effects_.contains(h.id)) backend_.stop(h.id);
}

}  // namespace engine
